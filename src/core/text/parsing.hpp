#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lumora {

/// Of ASCII letters only, so that the locale has no say.
[[nodiscard]] std::string lowerCase(std::string_view text);

/// The whole number that a text begins with, after white space and a sign; "0x" reads hexadecimal. One that
/// is too large saturates.
[[nodiscard]] std::optional<std::int64_t> leadingInteger(std::string_view text);
/// The same as an `int`, and 0 when there is no number.
[[nodiscard]] int leadingInt(std::string_view text);
/// The finite decimal number that a text begins with.
[[nodiscard]] std::optional<double> leadingReal(std::string_view text);
/// True for "true" in any letter case.
[[nodiscard]] bool parseBoolean(std::string_view text);

} // namespace lumora
