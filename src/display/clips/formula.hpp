#pragma once

#include <map>
#include <string>
#include <string_view>

namespace lumora {

using ClipVariables = std::map<std::string, std::string, std::less<>>;

/// Replaces every "{...}" by a variable's text or a formula's value. Throws `ClipError`.
[[nodiscard]] std::string expandFormulas(std::string_view text, const ClipVariables& variables);

/// Throws `ClipError` unless the text is one number.
[[nodiscard]] double clipNumber(std::string_view text);

} // namespace lumora
