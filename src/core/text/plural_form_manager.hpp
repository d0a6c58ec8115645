#pragma once

#include <string_view>

namespace lumora {

/// Which of a counted phrase's forms a language needs: 0 for one, 1 for a few, 2 for many. English has only
/// the first two.
[[nodiscard]] constexpr int pluralForm(int count, std::string_view language) {
    const long long n = count < 0 ? -static_cast<long long>(count) : count;
    if (language != "ru") {
        return n > 1 ? 1 : 0;
    }
    if (n % 100 >= 5 && n % 100 <= 19) {
        return 2;
    }
    if (n % 10 == 1) {
        return 0;
    }
    return n % 10 >= 2 && n % 10 <= 4 ? 1 : 2;
}

} // namespace lumora
