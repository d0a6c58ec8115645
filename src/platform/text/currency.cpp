#include "platform/text/currency.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace lumora {
namespace {

struct Sign {
    std::string_view currency;
    std::string_view text;
};

constexpr Sign SIGNS[] = {{"USD", "$"}, {"EUR", "€"}, {"GBP", "£"}, {"RUB", "₽"}};

std::string digitsOf(double amount, char thousandsMark, char decimalMark) {
    constexpr std::size_t GROUP = 3;
    std::string digits = fmt::format("{:.2f}", amount);
    std::size_t at = digits.find('.');
    digits[at] = decimalMark;
    while (at > GROUP) {
        at -= GROUP;
        digits.insert(at, 1, thousandsMark);
    }
    return digits;
}

} // namespace

std::optional<std::string> formatCurrency(double amount, std::string_view currency,
                                          std::string_view language) {
    const auto* sign = std::ranges::find(SIGNS, currency, &Sign::currency);
    if (sign == std::end(SIGNS) || !std::isfinite(amount) || amount < 0) {
        return std::nullopt;
    }
    return language == "ru" ? fmt::format("{} {}", digitsOf(amount, ' ', ','), sign->text)
                            : fmt::format("{}{}", sign->text, digitsOf(amount, ',', '.'));
}

} // namespace lumora
