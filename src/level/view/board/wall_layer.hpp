#pragma once

#include "level/view/board/board_textures.hpp"
#include "level/view/play_view_kit.hpp"

namespace lumora {

/// The walls on the edges of cells, drawn straight from the layout.
class WallLayer final : public Node {
public:
    WallLayer(const rules::Play& play, const BoardTextures& textures) : play_(play), textures_(textures) {}

protected:
    void draw(Painter& painter) const override;

private:
    const rules::Play& play_;
    const BoardTextures& textures_;
};

} // namespace lumora
