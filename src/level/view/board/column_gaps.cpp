/*
 * Finds the rows in which a gem at height y may show, so that it is hidden where its column has a
 * gap. A gem that touches no gap gets no span at all; otherwise the answer is the unbroken run of
 * cells at its centre, or the nearer run when the centre is in a gap.
 */
#include "level/view/board/column_gaps.hpp"

#include <cmath>

namespace lumora {
namespace {

/// A gem is one cell tall, centred on its position.
constexpr double HALF_GEM = 0.5;

} // namespace

std::optional<RowSpan> gemRows(std::span<const bool> cells, RowSpan frame, double y) {
    const auto hasCell = [&](int row) {
        // Rows outside the frame count as cells, but rows inside it that `cells` does not reach
        // count as gaps.
        return row < frame.first || row >= frame.end || (row < static_cast<int>(cells.size()) && cells[row]);
    };
    const auto runFrom = [&](int row) {
        RowSpan run{row, row + 1};
        while (run.first > frame.first && hasCell(run.first - 1)) {
            --run.first;
        }
        while (run.end < frame.end && hasCell(run.end)) {
            ++run.end;
        }
        return RowSpan{std::max(run.first, frame.first), std::min(run.end, frame.end)};
    };

    // At y 3.5 the gem fills row 3 alone; at 3.8 it touches rows 3 and 4.
    const int top = static_cast<int>(std::floor(y - HALF_GEM));
    const int bottom = static_cast<int>(std::ceil(y + HALF_GEM)) - 1;
    bool crossing = false;
    for (int row = top; row <= bottom; ++row) {
        crossing = crossing || !hasCell(row);
    }
    if (!crossing) {
        return std::nullopt;
    }

    const int centre = static_cast<int>(std::floor(y));
    if (hasCell(centre)) {
        return runFrom(centre);
    }
    int above = centre;
    while (above >= frame.first && !hasCell(above)) {
        --above;
    }
    int below = centre;
    while (below < frame.end && !hasCell(below)) {
        ++below;
    }
    // Beyond the frame the run is empty, and hides the gem.
    const bool upper = y - (above + 1) <= below - y;
    // A gap over rows 2 to 4 has its edges at 2 and 5. At y 3.2 the distances are 1.2 and 1.8, so
    // the upper run wins, as it does in a tie at 3.5.
    return runFrom(upper ? above : below);
}

} // namespace lumora
