#pragma once

#include "display/clips/clip_part.hpp"

namespace lumora {

/// A tree of parts that move over numbered frames. docs/CLIPS.md tells how one is written.
class Clip {
public:
    static constexpr double FRAME_RATE = 60;

    Clip(ClipPart root, int totalFrames) : root_(std::move(root)), totalFrames_(totalFrames) {}

    [[nodiscard]] int totalFrames() const { return totalFrames_; }
    /// The clip's parts are the children of the result. `number` counts from 1, and is clamped.
    [[nodiscard]] ClipNode frame(int number) const { return root_.pose(std::clamp(number, 1, totalFrames_)); }

private:
    ClipPart root_;
    int totalFrames_;
};

} // namespace lumora
