#pragma once

#include "display/draw_list.hpp"
#include "platform/pixel_size.hpp"

#include <vector>

namespace lumora {

/// One for each quad of a frame: whether it lies wholly under a quad drawn after it that lets nothing
/// through, such as a dialog's frame over a level. Whatever such a quad does, it changes no pixel on the
/// screen, so that what moves beneath need neither be shown nor drawn again. `shownScale` is the window's
/// pixels to a stage pixel as the frame is shown: the smaller the stage is shown, the further around its
/// pixels a cover's filtering reads. Nothing is hidden at a scale of 0 or less.
[[nodiscard]] std::vector<bool> hiddenQuads(const DrawList& frame, double shownScale);

/// The window's pixels to a stage pixel, for a stage shown in that part of the window.
[[nodiscard]] double shownScale(Size stage, PixelRect shownIn);

} // namespace lumora
