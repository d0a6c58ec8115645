#pragma once

#include "level/rules/model/board_plan.hpp"
#include "level/view/board/pose.hpp"

namespace lumora {

/// The way along one element of a platform. An object slides across it; or, where the platform jumps, it
/// shrinks out of one end and grows into the other.
class PlatformTrack {
public:
    PlatformTrack(const rules::Platform& platform, int element);

    /// The step in which the element's belt runs.
    [[nodiscard]] rules::Cell heading() const { return heading_; }
    /// At that share of the step.
    [[nodiscard]] Pose poseAt(double share) const;

private:
    rules::Cell heading_;
    Point start_;
    Point end_;
    /// The end of the first half of the way, and the start of the second.
    Pose leaving_;
    Pose arriving_;
};

} // namespace lumora
