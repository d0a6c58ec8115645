#include "level/view/board/tile_layer.hpp"

#include "level/view/board/shown_rows.hpp"

namespace lumora {
namespace {

using rules::Cell;
using rules::Square;

/// A strip along a side of a water cell that borders no water.
struct Shore {
    Cell side;
    Rect area;
};

constexpr std::array<Shore, 4> SHORES{{{rules::LEFT, {0, 16, 8, 116}},
                                       {rules::RIGHT, {220, 96, 8, 116}},
                                       {rules::UP, {96, 0, 116, 8}},
                                       {rules::DOWN, {16, 220, 116, 8}}}};

constexpr Rect WHOLE_CELL{0, 0, GEM_SIZE, GEM_SIZE};
/// Lies under the tiles, which a sunny background would turn as pale as the water and the ice.
constexpr Shade BACKING{0x140A3C, 0.85};

void fill(Painter& painter, Cell cell, const Rect& area, Shade shade) {
    painter.plainPiece(area.size(), Matrix::placing(cornerOf(cell) + area.topLeft()), shade);
}

} // namespace

int TileLayer::floorAt(const rules::Play& play, Cell cell) {
    const Square& square = play.board().at(cell);
    if (square.platform || !square.hasTile()) {
        return 0;
    }
    if (square.ice > 0) {
        return layout_code::ICE + square.ice - 1;
    }
    const bool wet =
        square.water && std::ranges::count(play.timeline().waterSpawns, cell, &rules::WaterSpawn::cell) == 0;
    return wet ? layout_code::WATER : 0;
}

void TileLayer::draw(Painter& painter) const {
    // All that is plain comes first, so that the layer takes two batches.
    ShownRows(play_).forEachSquare([&](Cell cell, const Square& square, double alpha) {
        const int floor = floorAt(play_, cell);
        if (floor == layout_code::WATER) {
            drawShores(painter, cell);
        } else if (floor == 0 && square.hasTile()) {
            const bool even = (play_.board().scrollY() + cell.y + cell.x) % 2 == 0;
            fill(painter, cell, WHOLE_CELL, {BACKING.colour, alpha * BACKING.alpha});
            fill(painter, cell, WHOLE_CELL, {TILES_COLOR, alpha * (even ? TILES_ALPHA0 : TILES_ALPHA1)});
        }
    });
    for (const Cell cell : rules::WINDOW_CELLS) {
        if (const int floor = floorAt(play_, cell); floor != 0) {
            paintCentred(painter, textures_.gem(floor), centreOf(cell), 1);
        }
    }
}

void TileLayer::drawShores(Painter& painter, Cell cell) const {
    for (const Shore& shore : SHORES) {
        if (floorAt(play_, cell + shore.side) != layout_code::WATER) {
            fill(painter, cell, shore.area, {TILES_COLOR});
        }
    }
}

} // namespace lumora
