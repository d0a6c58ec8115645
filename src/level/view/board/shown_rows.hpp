#pragma once

#include "level/rules/play.hpp"

namespace lumora {

/// How the rows of the field show while it scrolls. The board has moved already, so the rows that leave have
/// negative numbers, and the whole field is drawn lower by what is left of the way.
class ShownRows {
public:
    explicit ShownRows(const rules::Play& play) : play_(play), scroll_(play.timeline().scroll) {}

    /// 0, unless rows are leaving.
    [[nodiscard]] int first() const { return scroll_ ? -static_cast<int>(scroll_->leaving.size()) : 0; }
    /// In cells.
    [[nodiscard]] double lag() const;
    /// Also takes the rows of the border, above the first and below the last.
    [[nodiscard]] double alpha(int y) const;

    /// Calls `visit(cell, square, alpha)` in scan order.
    template <typename Visit>
    void forEachSquare(Visit visit) const {
        for (int y = first(); y < rules::FIELD_SIZE_H; ++y) {
            const rules::Board::Row& row = y < 0 ? scroll_->leaving[y - first()] : play_.board().rows()[y];
            const double rowAlpha = alpha(y);
            for (int x = 0; x < rules::FIELD_SIZE_W; ++x) {
                visit(rules::Cell{x, y}, row[x], rowAlpha);
            }
        }
    }

private:
    const rules::Play& play_;
    const std::optional<rules::Scroll>& scroll_;
};

/// From 0 to 1.
[[nodiscard]] inline double shareOf(const rules::Span& span, const rules::Play& play) {
    return std::min(span.progress(play.now()), 1.0);
}

} // namespace lumora
