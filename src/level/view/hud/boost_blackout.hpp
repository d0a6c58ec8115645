#pragma once

#include "display/node.hpp"
#include "display/viewport.hpp"

namespace lumora {

/// Darkens the top and the bottom of the screen while a booster waits for its cell, which leaves the board
/// lit.
class BoostBlackout final : public Node {
public:
    explicit BoostBlackout(const Viewport& viewport);

    /// Either may turn the other round in mid-fade.
    void show();
    void hide();
};

} // namespace lumora
