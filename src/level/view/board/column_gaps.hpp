#pragma once

#include <optional>
#include <span>

namespace lumora {

/// Rows of a column, from `first` up to but not including `end`.
struct RowSpan {
    int first = 0;
    int end = 0;

    bool operator==(const RowSpan&) const = default;
};

/// Where a falling gem may show in its column: a gem has no business in the gaps between the column's cells,
/// nor above or below them inside the field. `cells[y]` tells whether row y has a cell; the rows outside
/// `frame` are left to the clip of the whole field.
///
/// A gem centred at `y` (in cells, so that row r is centred at r + 0.5) shows in the run of cells that holds
/// its centre or, inside a gap, in the nearer run beside it. None while the gem lies in a run entirely, so
/// that only the gems that are crossing a gap need bounds of their own.
[[nodiscard]] std::optional<RowSpan> gemRows(std::span<const bool> cells, RowSpan frame, double y);

} // namespace lumora
