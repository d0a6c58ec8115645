/*
 * Reads numbers and flags from the start of a text and ignores what follows them. `splitSign`
 * takes off white space and the sign, the digits go to `from_chars`, which knows no locale, and
 * the sign is put back at the end.
 */
#include "core/text/parsing.hpp"

#include "platform/arithmetic.hpp"

#include <charconv>

namespace lumora {
namespace {

struct SignedText {
    bool negative = false;
    std::string_view digits;
};

SignedText splitSign(std::string_view text) {
    // A text of nothing but white space finds no position, and the minimum then removes all of it.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n\f"), text.size()));
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) {
        text.remove_prefix(1);
    }
    // `from_chars` would accept a second minus.
    return {negative, text.starts_with('-') ? std::string_view() : text};
}

} // namespace

std::string lowerCase(std::string_view text) {
    std::string result(text);
    for (char& letter : result) {
        if (letter >= 'A' && letter <= 'Z') {
            letter = static_cast<char>(letter - 'A' + 'a');
        }
    }
    return result;
}

std::optional<std::int64_t> leadingInteger(std::string_view text) {
    auto [negative, digits] = splitSign(text);
    const bool hexadecimal = digits.starts_with("0x") || digits.starts_with("0X");
    if (hexadecimal) {
        digits.remove_prefix(2);
    }
    std::int64_t value = 0;
    const auto read = std::from_chars(digits.begin(), digits.end(), value, hexadecimal ? 16 : 10);
    // The minus is looked for again because "0x-5" shows one only after its prefix is gone. A bare
    // "0x" has no digits and gives nothing.
    if (read.ec == std::errc::invalid_argument || digits.starts_with('-')) {
        return std::nullopt;
    }
    if (read.ec == std::errc::result_out_of_range) {
        // `from_chars` leaves the value untouched on overflow. As the sign is applied afterwards,
        // a negative number saturates at minus the maximum, which cannot overflow.
        value = std::numeric_limits<std::int64_t>::max();
    }
    return negative ? -value : value;
}

int leadingInt(std::string_view text) {
    return toInt(static_cast<double>(leadingInteger(text).value_or(0)));
}

std::optional<double> leadingReal(std::string_view text) {
    const auto [negative, digits] = splitSign(text);
    double value = 0;
    // `from_chars` also accepts "inf" and "nan", which the finite check turns away.
    if (std::from_chars(digits.begin(), digits.end(), value).ec != std::errc() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

bool parseBoolean(std::string_view text) {
    // The whole text has to match, so "1" and " true" are false.
    return lowerCase(text) == "true";
}

} // namespace lumora
