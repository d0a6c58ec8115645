#pragma once

#include "display/colour.hpp"
#include "display/geometry.hpp"
#include "display/texture.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace lumora {

/// One frame, ready for the graphics card: quads in stage pixels, in runs that take one draw call each.
struct DrawList {
    /// Soft light is drawn this many times smaller each way.
    static constexpr int SOFT_SHRINK = 4;
    /// The ticks of the game between frames that show only idle motion, unless a node asks for a slower pace,
    /// which is at most `SLOWEST_IDLE_TICKS`.
    static constexpr int IDLE_TICKS = 2;
    static constexpr int SLOWEST_IDLE_TICKS = 4;

    struct Vertex {
        float x;
        float y;
        float u;
        float v;
        /// Red, green and blue multiplied by alpha, then alpha.
        std::array<float, 4> colour;
    };
    /// Top left, top right, bottom left, bottom right.
    using Corners = std::array<Vertex, 4>;

    /// The whole stage pixels that a quad may touch within a scissor.
    [[nodiscard]] static Rect touched(const Corners& quad, const Rect& scissor) {
        const auto [left, right] = std::ranges::minmax({quad[0].x, quad[1].x, quad[2].x, quad[3].x});
        const auto [top, bottom] = std::ranges::minmax({quad[0].y, quad[1].y, quad[2].y, quad[3].y});
        const double x = std::floor(left);
        const double y = std::floor(top);
        return Rect{x, y, std::ceil(right) - x, std::ceil(bottom) - y}.intersected(scissor);
    }

    struct Batch {
        /// Null for plain colour.
        std::shared_ptr<TexturePage> page;
        Blend blend;
        Rect scissor;
        std::size_t firstQuad;
        std::size_t quadCount;
        /// Drawn at a fraction of the resolution and then enlarged, as soft light may be: its pictures are
        /// enlarged many times already.
        bool soft = false;
    };

    Size stageSize;
    std::vector<Corners> quads;
    /// One for each quad: 0 unless it belongs to an idle animation, and then the ticks between frames that
    /// its motion alone is worth.
    std::vector<std::uint8_t> idleTicks;
    std::vector<Batch> batches;
    /// The quads of the screen's backdrop once more, in runs of their own, for the bands beside the stage.
    std::vector<Batch> backdrop;
};

} // namespace lumora
