#pragma once

#include "display/clips/clip.hpp"
#include "display/clips/clip_element.hpp"

namespace lumora {

/// The `<clip>` elements of all files, by name.
using ClipIndex = std::map<std::string, ClipElement, std::less<>>;

/// Builds a clip, and into it all the clips that it uses. Throws `ClipError`.
[[nodiscard]] Clip readClip(const ClipIndex& index, std::string_view name);

} // namespace lumora
