/*
 * Draws the top and left walls of the shown cells anew from the board's plan, with the opacity of
 * their row.
 */
#include "level/view/board/wall_layer.hpp"

#include "level/view/board/shown_rows.hpp"

namespace lumora {
namespace {

constexpr int TOP_WALL_PICTURE = 160;
constexpr int LEFT_WALL_PICTURE = 161;
constexpr Point WALL_PIVOT{15, 15};

} // namespace

void WallLayer::draw(Painter& painter) const {
    ShownRows(play_).forEachSquare([&](rules::Cell cell, const rules::Square& /*square*/, double alpha) {
        // While the field scrolls, the rows that leave are asked for too, with a negative y.
        const rules::PlannedCell& planned = play_.board().planned(cell);
        const Matrix placement = Matrix::placing(cornerOf(cell) - WALL_PIVOT);
        if (planned.wallTop) {
            painter.piece(textures_.gem(TOP_WALL_PICTURE), placement, {WHITE, alpha});
        }
        if (planned.wallLeft) {
            painter.piece(textures_.gem(LEFT_WALL_PICTURE), placement, {WHITE, alpha});
        }
    });
}

} // namespace lumora
