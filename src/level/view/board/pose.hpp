#pragma once

#include "level/view/board/field_geometry.hpp"

namespace lumora {

/// Where and how an object of the board shows in one frame.
struct Pose {
    Point position;
    double scale = 1;
    double alpha = 1;

    /// What is left of something that has gone, at that share of its fade.
    [[nodiscard]] static constexpr Pose vanishing(rules::Cell cell, double share) {
        constexpr double SHRINK = 0.75;
        return {centreOf(cell), 1 - SHRINK * share, 1 - share};
    }

    bool operator==(const Pose&) const = default;
};

} // namespace lumora
