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
    /// Lifts a new score above those that it would cover, so that each reads.
    void keepApart(Node& score) const;

    const ImageFactory& images_;
};

} // namespace lumora
