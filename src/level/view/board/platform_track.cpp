/*
 * Works out where an object is, and how large and how opaque, at a share of its way along one
 * platform element. The constructor fixes the heading and two midway poses; poseAt then blends
 * from the start to the first, and from the second to the end. On a plain element both are the
 * same midpoint at full size, so the object slides evenly.
 */
#include "level/view/board/platform_track.hpp"

namespace lumora {
namespace {

using rules::Cell;

constexpr double JUMP_SCALE = 0.25;

/// The nearest of the four directions.
Cell directionOf(const rules::PlatformElement& element) {
    constexpr std::array QUARTERS{rules::LEFT, rules::UP, rules::RIGHT, rules::DOWN, rules::LEFT};
    const Cell step = element.end - element.start;
    // atan2 gives -180 to 180 degrees, so the index runs from 0 to 4 and LEFT stands at both ends.
    // A step of (0, -1) is -90 degrees: -1 + 2 = 1, which is UP.
    return QUARTERS[nearestInt(std::atan2(step.y, step.x) / radians(90)) + 2];
}

/// A jump goes on in the direction from which its object came.
Cell headingOf(const rules::Platform& platform, int element) {
    if (platform.size() <= 2) {
        return directionOf(platform.front());
    }
    const bool carriesOn = platform[element].gap && element > 0 && !platform[element - 1].gap;
    return directionOf(platform[carriesOn ? element - 1 : element]);
}

Pose blend(const Pose& from, const Pose& to, double way, double scale, double alpha) {
    return {between(from.position, to.position, way), std::lerp(from.scale, to.scale, scale),
            std::lerp(from.alpha, to.alpha, alpha)};
}

} // namespace

PlatformTrack::PlatformTrack(const rules::Platform& platform, int element)
    : heading_(headingOf(platform, element)),
      start_(centreOf(platform[element].start)),
      end_(centreOf(platform[element].end)),
      leaving_{between(start_, end_, 0.5)},
      arriving_(leaving_) {
    if (platform[element].gap) {
        const Cell entry =
            platform.size() <= 2 ? heading_ : directionOf(platform[(element + 1) % platform.size()]);
        leaving_ = {start_ + cornerOf(heading_) / 2, JUMP_SCALE, 0};
        arriving_ = {end_ - cornerOf(entry) / 2, JUMP_SCALE, 0};
    }
}

Pose PlatformTrack::poseAt(double share) const {
    if (share < 0.5) {
        const double way = 2 * share;
        return blend({start_}, leaving_, way, way * way, way * way * way);
    }
    // Runs from 1 down to 0, so the second half mirrors the first.
    const double left = 2 * (1 - share);
    return blend({end_}, arriving_, left, left * left, left * left * left);
}

} // namespace lumora
