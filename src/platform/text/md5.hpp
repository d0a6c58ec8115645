#pragma once

#include <string>
#include <string_view>

namespace lumora {

/// The digest as 32 lower-case hexadecimal digits.
[[nodiscard]] std::string md5Hex(std::string_view bytes);

} // namespace lumora
