#pragma once

#include "level/view/play_view_kit.hpp"

namespace lumora {

/// On a board where some gems fall upwards, a wave of arrows runs along the columns: at the start, and again
/// while the player is idle.
class GravityHint final : public Node {
public:
    explicit GravityHint(const PlayViewKit& kit);

    void update(FrameTime time);
    void hear(const event::FirstSettle& /*settle*/) { playWave(); }
    void hear(const event::TouchChanged& touch);

private:
    void playWave();

    /// Milliseconds to the next wave; none unless it is the player's turn.
    std::optional<double> wait_;
};

} // namespace lumora
