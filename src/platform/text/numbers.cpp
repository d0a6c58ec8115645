/*
 * Reads numbers strictly with `std::from_chars`, through one template for all types, and writes
 * them back as plain text.
 */
#include "platform/text/numbers.hpp"

#include "platform/text/strings.hpp"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

namespace lumora {
namespace {

template <typename Number>
std::optional<Number> parse(std::string_view text) {
    text = trim(text);
    // `from_chars` refuses a leading plus, so it is dropped here. "+-5" keeps its plus and so
    // fails, where it would otherwise read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // "12px" stops before the end, and an empty or overflowing text sets the error.
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

} // namespace

std::optional<double> parseNumber(std::string_view text) {
    const auto number = parse<double>(text);
    // `from_chars` also accepts "inf" and "nan".
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<int> parseInt(std::string_view text) {
    return parse<int>(text);
}

std::optional<std::int64_t> parseInt64(std::string_view text) {
    return parse<std::int64_t>(text);
}

std::string formatNumber(double value) {
    if (value == 0) {
        return "0"; // never "-0"
    }
    return value == std::trunc(value) ? fmt::format("{:.0f}", value) : fmt::format("{}", value);
}

} // namespace lumora
