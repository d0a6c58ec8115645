#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lumora {

// The whole text, white space at its ends aside, must be one finite decimal number. No locale is asked.
[[nodiscard]] std::optional<double> parseNumber(std::string_view text);
[[nodiscard]] std::optional<int> parseInt(std::string_view text);
[[nodiscard]] std::optional<std::int64_t> parseInt64(std::string_view text);

/// The shortest text that reads back as the same number; a whole number has no point and no exponent.
[[nodiscard]] std::string formatNumber(double value);

} // namespace lumora
