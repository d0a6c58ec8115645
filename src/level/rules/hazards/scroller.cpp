/*
 * Brings the next guards into view once the window holds none. `scroll()` works out the way,
 * records the motion, moves the board and then fills the new rows.
 */
#include "level/rules/hazards/scroller.hpp"

#include "level/rules/setup/row_builder.hpp"

namespace lumora::rules {

namespace {

/// The guards' row and the two below it come into view.
constexpr int LEAD = 3;
/// One row stays, so that the player sees where the field has gone. A longer way takes several scrolls.
constexpr int MOST_ROWS = FIELD_SIZE_H - 1;

} // namespace

std::optional<int> Scroller::nextGuardRow(const Board& board) {
    // `planned()` adds the scroll itself, so y stays relative to the window while the bound is
    // checked in layout rows.
    for (int y = FIELD_SIZE_H; y + board.scrollY() < board.plan().height; ++y) {
        for (int x = 0; x < FIELD_SIZE_W; ++x) {
            if (layout_code::isOf(board.planned({x, y}).code, layout_code::TOTEM)) {
                return y;
            }
        }
    }
    return std::nullopt;
}

bool Scroller::scroll() {
    if (!inMode(GameMode::Guards) || board_.holds([](const Gem& gem) { return gem.isGuard(); })) {
        return false;
    }
    const std::optional<int> guardRow = nextGuardRow(board_);
    if (!guardRow) {
        return false;
    }
    const int rowsBelow = board_.plan().height - board_.scrollY() - FIELD_SIZE_H;
    // With 9 rows in the window, a guard at row 9 gives 9 + 3 - 9 = 3 rows and lands on row 6. One
    // at row 20 would give 14, which is cut to 8.
    const int rowCount = std::min({*guardRow + LEAD - FIELD_SIZE_H, rowsBelow, MOST_ROWS});
    // Must come before the board scrolls, because it copies the top rows that are about to be
    // lost.
    startMotion(rowCount, rowCount == rowsBelow);

    board_.scroll(rowCount);
    play_.colors.firstLaunch = true;
    RowBuilder(play_).buildFrom(FIELD_SIZE_H - rowCount);
    play_.colors.firstLaunch = false;
    events_.add(event::ScrollStarted{rowCount});
    return true;
}

void Scroller::startMotion(int rowCount, bool last) {
    Timeline& timeline = play_.timeline;
    const double duration = play_.timings.scroll;
    Scroll scroll{{board_.rows().begin(), board_.rows().begin() + rowCount}, last, Span(0, duration)};
    // The fades follow one another: 3 rows in a duration of 6 start at 0, 2 and 4, and the last
    // scroll adds one at 6.
    for (int row = 0; row < rowCount + (last ? 1 : 0); ++row) {
        scroll.rowFades.emplace_back(row * duration / rowCount, duration / rowCount);
    }
    timeline.scroll = std::move(scroll);

    // Running effects keep window cells, so they move up with the field; a row may become
    // negative.
    for (Removal& removal : timeline.removals) {
        removal.cell.y -= rowCount;
    }
    for (Wobble& wobble : timeline.wobbles) {
        wobble.cell.y -= rowCount;
    }
}

} // namespace lumora::rules
