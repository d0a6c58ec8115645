/*
 * Evaluates a tree of parts at one frame. `pose` samples the tracks at the part's own frame, then
 * asks the timing of each child for the child's frame and poses those that exist.
 */
#include "display/clips/clip_part.hpp"

#include <cmath>

namespace lumora {

std::optional<double> PartTiming::ownFrame(double parentFrame) const {
    // With delay 10 and speed 2, parent frame 13 has 4 elapsed, so it is own frame 5.
    double elapsed = (parentFrame - 1 - delay) * speed;
    if (loop > 0) {
        // `floor` also wraps time before the start: in a loop of 4, -1 becomes 3.
        elapsed -= loop * std::floor(elapsed / loop);
    }
    const double frame = restsAfter ? std::clamp<double>(elapsed + 1, 1, *restsAfter) : elapsed + 1;
    // The bound is `to + 1` so that fractions of the last frame still count: 5.9 exists when `to`
    // is 5.
    return frame >= from && frame < to + 1 ? std::optional(frame) : std::nullopt;
}

ClipNode ClipPart::pose(double frame) const {
    ClipNode node{
        .name = name,
        .position = {x.at(frame), y.at(frame)},
        .scale = Point{scaleX.at(frame), scaleY.at(frame)} * scale.at(frame),
        .colour = channelsOf(tint.at(frame)),
        .alpha = std::clamp(alpha.at(frame), 0.0, 1.0),
        .blend = blend,
        .soft = soft,
        .origin = origin,
    };
    if (const std::string shown = texture ? texture->at(frame) : std::string(NO_TEXTURE);
        shown != NO_TEXTURE) {
        node.name = std::string(ClipNode::IMAGE_PREFIX) + shown;
    }

    const Matrix lean{.c = -std::tan(radians(skew.at(frame)))};
    node.matrix = Matrix::placing(node.position, {1, 1}, radians(rotation.at(frame))) * lean *
                  Matrix::placing({}, node.scale, 0, pivot);
    node.size = node.matrix.apply(Rect{0, 0, size.width, size.height}).size();

    for (const ClipPart& child : children) {
        if (const auto childFrame = child.timing.ownFrame(frame)) {
            node.children.push_back(child.pose(*childFrame));
        }
    }
    return node;
}

} // namespace lumora
