#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace lumora::utf8 {

/// Stands in for each byte that is not valid UTF-8.
inline constexpr char32_t REPLACEMENT = 0xFFFD;

[[nodiscard]] std::u32string decode(std::string_view text);
[[nodiscard]] std::string encode(std::u32string_view characters);

/// The first `count` characters.
[[nodiscard]] std::string left(std::string_view text, std::size_t count);

/// These know the Latin and Cyrillic alphabets, and leave all else as it is.
[[nodiscard]] std::string toUpper(std::string_view text);
[[nodiscard]] std::string toLower(std::string_view text);

} // namespace lumora::utf8
