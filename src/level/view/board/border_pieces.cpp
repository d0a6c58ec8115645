/*
 * Decides which frame pieces lie in an empty cell by looking at which of its eight neighbours
 * belong to the board. It goes round the sides clockwise, and each side answers for the corner at
 * which it starts, so no corner is added twice.
 */
#include "level/view/board/border_pieces.hpp"

#include "level/view/board/field_geometry.hpp"
#include "resources/catalogue/texture_names.hpp"

namespace lumora {
namespace {

using rules::Cell;

constexpr double INNER_CORNER_SIZE = 2 * assets::FIELD_BORDER_SIZE;

/// A side of a cell, and the corner at which it starts.
struct Side {
    Cell neighbour;
    Point start;
    /// Turns the inner corner's picture towards that corner.
    Point mirror;
};

/// Clockwise.
constexpr std::array<Side, 4> SIDES{{{rules::UP, {0, 0}, {1, 1}},
                                     {rules::RIGHT, {GEM_SIZE, 0}, {-1, 1}},
                                     {rules::DOWN, {GEM_SIZE, GEM_SIZE}, {-1, -1}},
                                     {rules::LEFT, {0, GEM_SIZE}, {1, -1}}}};

} // namespace

std::vector<BorderPiece> borderPiecesAt(const rules::BoardPlan& plan, Cell cell) {
    std::vector<BorderPiece> pieces;
    if (plan.at(cell).outlined) {
        return pieces;
    }
    const auto isBoard = [&](Cell step) { return plan.at(cell + step).outlined; };
    for (std::size_t index = 0; index < SIDES.size(); ++index) {
        const Side& side = SIDES[index];
        const Side& before = SIDES[(index + SIDES.size() - 1) % SIDES.size()];
        const Side& after = SIDES[(index + 1) % SIDES.size()];

        if (!isBoard(side.neighbour)) {
            if (!isBoard(before.neighbour) && isBoard(side.neighbour + before.neighbour)) {
                // Both sides that meet here are open and only the diagonal neighbour is board. At
                // the top left the mirror is (-1, -1), which turns the picture about its lower
                // right pivot into this cell.
                pieces.push_back({BorderPiece::OUTER_CORNER, side.start, side.mirror * -1});
            }
            continue;
        }
        // An inner corner takes up part of the strip. With board above and to the left only, the
        // upper strip starts INNER_CORNER_SIZE in and is GEM_SIZE - INNER_CORNER_SIZE long.
        // `trail` only shortens the strip, since the next side adds that corner as its own lead.
        const double lead = isBoard(before.neighbour) ? INNER_CORNER_SIZE : 0;
        const double trail = isBoard(after.neighbour) ? INNER_CORNER_SIZE : 0;
        if (lead > 0) {
            pieces.push_back({BorderPiece::INNER_CORNER, side.start, side.mirror});
        }
        // The difference of the starts over GEM_SIZE is a step of length 1 along the side. The
        // lower side has index 2, so its strip is turned by 180 degrees and runs from right to
        // left.
        pieces.push_back({.anchor = side.start + (after.start - side.start) / GEM_SIZE * lead,
                          .rotation = radians(90.0 * static_cast<double>(index)),
                          .length = GEM_SIZE - lead - trail});
    }
    return pieces;
}

} // namespace lumora
