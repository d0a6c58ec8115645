/*
 * Keeps a snapshot of the play for each turn and puts an earlier one back. The newest entry is the
 * turn now being played, so goBack() removes two: that one, and the one it restores. The restored
 * turn is saved again when startTurn() next runs. In the Guards mode nothing is saved.
 */
#include "level/rules/turn/undo_history.hpp"

#include "level/rules/turn/scorekeeper.hpp"

#include <fmt/core.h>

namespace lumora::rules {

void UndoHistory::save() {
    if (inMode(GameMode::Guards)) {
        return;
    }
    play_.history.push_back(std::make_shared<const MovesHistoryEntry>(
        MovesHistoryEntry{.rows = board_.rows(),
                          .random = play_.random,
                          .slideDirection = play_.slideDirection,
                          .limitUsed = play_.limit.used,
                          .score = play_.score,
                          .goalCounter = play_.goal.counter,
                          .goalCounterFull = play_.goal.counterFull,
                          .supply = play_.supply,
                          .guardAttackMoves = play_.hazards.guardAttackMoves}));
}

void UndoHistory::goBack() {
    if (inMode(GameMode::Guards)) {
        events_.warn(
            fmt::format("Backward step not work in this game mode = {}", static_cast<int>(GameMode::Guards)));
    }
    if (!canGoBack(play_)) {
        return;
    }
    // With turns 1, 2 and 3 saved and 3 in play, 3 is dropped, 2 is restored and 1 stays.
    // canGoBack() must have vouched for the entries popped here.
    play_.history.pop_back();
    const std::shared_ptr<const MovesHistoryEntry> entry = std::move(play_.history.back());
    play_.history.pop_back();

    // With the random state put back too, the same move draws the same numbers again.
    play_.random = entry->random;
    play_.slideDirection = entry->slideDirection;
    play_.limit.used = entry->limitUsed;
    play_.goal.counter = entry->goalCounter;
    play_.goal.counterFull = entry->goalCounterFull;
    play_.supply = entry->supply;
    play_.hazards.guardAttackMoves = entry->guardAttackMoves;
    play_.hazards.holdBack();
    // Motions still on the timeline belong to the board that is being replaced. The undo span
    // alone is kept, because FrameDriver waits for it to end.
    play_.timeline = {.undo = play_.timeline.undo};
    restoreBoard(entry->rows);

    events_.add(event::BoardRestored{});
    events_.add(event::GoalChanged{false});
    Scorekeeper(play_).setScore(entry->score);
}

void UndoHistory::restoreBoard(const Board::Rows& rows) {
    for (const Cell cell : WINDOW_CELLS) {
        const Square& saved = rows[cell.y][cell.x];
        board_.edit(cell) = saved.playable() ? saved : Square{.code = saved.code};
        if (const std::optional<Gem>& gem = saved.gem) {
            // The gem is placed anew from its type, special and counter.
            board_.place(cell, {.type = gem->type, .subType = gem->subType, .counter = gem->counter});
        }
    }
}

} // namespace lumora::rules
