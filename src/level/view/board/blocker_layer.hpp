#pragma once

#include "level/view/board/board_textures.hpp"
#include "level/view/play_view_kit.hpp"

namespace lumora {

/// What covers cells, drawn straight from the board and the timeline: a blocker wobbles when it loses a
/// layer, and shrinks away with its last.
class BlockerLayer final : public Node {
public:
    BlockerLayer(const rules::Play& play, const BoardTextures& textures) : play_(play), textures_(textures) {}

protected:
    void draw(Painter& painter) const override;

private:
    void drawStanding(Painter& painter, rules::Cell cell, rules::Blocker blocker, double alpha) const;

    const rules::Play& play_;
    const BoardTextures& textures_;
};

} // namespace lumora
