#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lumora {

/// Without the white space at both ends.
[[nodiscard]] std::string_view trim(std::string_view text);
/// Keeps empty pieces, so that an empty text gives one.
[[nodiscard]] std::vector<std::string_view> split(std::string_view text, char separator);
[[nodiscard]] std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

} // namespace lumora
