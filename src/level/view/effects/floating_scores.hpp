#pragma once

#include "level/view/play_view_kit.hpp"

namespace lumora {

/// The points that rise from a cell and fade, in the colour of what earned them.
class FloatingScores final : public Node {
public:
    explicit FloatingScores(const PlayViewKit& kit);

    void update(FrameTime time);
    void hear(const event::ScoreAdded& added);

private:
    const ImageFactory& images_;
};

} // namespace lumora
