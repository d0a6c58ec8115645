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

/// The digits are grouped in threes from `groupedFrom` on.
std::string digitsOf(double amount, std::string_view thousandsMark, char decimalMark, double groupedFrom) {
    constexpr std::size_t GROUP = 3;
    std::string digits = fmt::format("{:.2f}", amount);
    std::size_t at = digits.find('.');
    digits[at] = decimalMark;
    while (amount >= groupedFrom && at > GROUP) {
        at -= GROUP;
        digits.insert(at, thousandsMark);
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
    // In Russian a narrow space that no line breaks at parts the groups of five digits or more, and the sign
    // stays with its amount.
    constexpr double RUSSIAN_GROUPED_FROM = 10'000;
    return language == "ru"
               ? fmt::format("{}\u00A0{}", digitsOf(amount, "\u202F", ',', RUSSIAN_GROUPED_FROM), sign->text)
               : fmt::format("{}{}", sign->text, digitsOf(amount, ",", '.', 0));
}

} // namespace lumora
