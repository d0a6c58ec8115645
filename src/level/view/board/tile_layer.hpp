#pragma once

#include "level/view/board/board_textures.hpp"
#include "level/view/play_view_kit.hpp"

namespace lumora {

/// The floor: a chequer of plain tiles, with ice or water where a cell has it. It keeps nothing, and is drawn
/// straight from the board.
class TileLayer final : public Node {
public:
    TileLayer(const rules::Play& play, const BoardTextures& textures) : play_(play), textures_(textures) {}

    /// The number of the picture that stands for the cell's tile; 0 for a plain one. Water that is still on
    /// its way does not show.
    [[nodiscard]] static int floorAt(const rules::Play& play, rules::Cell cell);

protected:
    void draw(Painter& painter) const override;

private:
    void drawShores(Painter& painter, rules::Cell cell) const;

    const rules::Play& play_;
    const BoardTextures& textures_;
};

} // namespace lumora
