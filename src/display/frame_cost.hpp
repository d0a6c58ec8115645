#pragma once

#include "display/draw_list.hpp"

#include <vector>

namespace lumora {

/// What a frame asks of the graphics driver, in stage pixels: every quad's share of its scissor, summed, and
/// the part of it that is blended over what lies beneath. Without a graphics card these two are the cost.
struct FrameCost {
    double drawn = 0;
    double blended = 0;

    [[nodiscard]] static FrameCost of(const DrawList& frame);
    /// Only what falls within those areas of the stage, as when only they are drawn again.
    [[nodiscard]] static FrameCost of(const DrawList& frame, const std::vector<Rect>& areas);
};

} // namespace lumora
