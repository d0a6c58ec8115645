#pragma once

#include "display/geometry.hpp"
#include "level/rules/model/board_plan.hpp"

namespace lumora {

/// A part of the frame round the board. It lies in an empty cell, against the cells beside it.
struct BorderPiece {
    enum Kind { OUTER_CORNER, INNER_CORNER, STRIP, KIND_COUNT };

    Kind kind = STRIP;
    /// Where its pivot stands, from the cell's top left corner.
    Point anchor;
    /// -1 mirrors a corner on that axis.
    Point mirror{1, 1};
    /// Of a strip, which runs clockwise round the empty cell.
    double rotation = 0;
    double length = 0;

    bool operator==(const BorderPiece&) const = default;
};

/// The pieces in one cell of the layout; none in a cell that is a part of the board.
[[nodiscard]] std::vector<BorderPiece> borderPiecesAt(const rules::BoardPlan& plan, rules::Cell cell);

} // namespace lumora
