#pragma once

#include "display/draw_list.hpp"

#include <vector>

namespace lumora {

/// One for each quad of a frame: whether it lies wholly under a quad drawn after it that lets nothing
/// through, such as a dialog's frame over a level. Whatever such a quad does, it changes no pixel on the
/// screen, so that what moves beneath need neither be shown nor drawn again.
[[nodiscard]] std::vector<bool> hiddenQuads(const DrawList& frame);

} // namespace lumora
