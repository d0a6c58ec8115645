/*
 * Deals the plain gems anew until the board has a move or a match. One `shuffle` is one try;
 * `retry` makes a single try per call and asks for the next through `pending.shuffleRetry`, while
 * the other entry points loop at once. The motions gather in `timeline.shuffles`, and
 * `shuffleRuns` is set when the tries are over.
 */
#include "level/rules/moves/shuffler.hpp"

#include "level/rules/model/draws.hpp"
#include "level/rules/moves/matcher.hpp"
#include "level/rules/moves/move_search.hpp"

namespace lumora::rules {

Shuffler::Result Shuffler::shuffle() {
    rearrange();
    play_.turn.slideSteps = 0;
    if (findMove(board_) || Matcher(play_).hasMatch()) {
        play_.timeline.shuffleRuns = true;
        return Result::Playable;
    }
    return anyColorCouldMatch() ? Result::NotYet : Result::Hopeless;
}

void Shuffler::retry() {
    // The counter is spent first, so a call that finds it at 1 lets the gems go as they lie,
    // without another draw.
    if (--play_.turn.shuffleCounter <= 0) {
        play_.timeline.shuffleRuns = true;
    } else if (shuffle() == Result::Playable) {
        play_.turn.shuffleCounter = Turn::SHUFFLE_COUNTER_MAX;
        events_.add(event::Shuffled{});
    }
    play_.pending.shuffleRetry = !play_.timeline.shuffleRuns;
}

bool Shuffler::shuffleUnseen() {
    const bool playable = shuffleUntilPlayable();
    Timeline& timeline = play_.timeline;
    timeline.shuffleRuns = false;
    timeline.shuffles.clear();
    timeline.falls.clear();
    return playable;
}

void Shuffler::shuffleOrKeep() {
    const Board before = board_;
    if (!shuffleUntilPlayable()) {
        // The motions go together with the arrangement they led to, but the draws stay spent.
        board_ = before;
        play_.timeline.shuffles.clear();
        play_.timeline.shuffleRuns = true;
    }
}

bool Shuffler::shuffleUntilPlayable() {
    for (int tries = 0; tries < Turn::SHUFFLE_COUNTER_MAX; ++tries) {
        if (shuffle() == Result::Playable) {
            return true;
        }
    }
    return false;
}

void Shuffler::rearrange() {
    const std::vector<Cell> cells = board_.plainCells();
    const std::vector<Cell> targets = shuffled(play_.random, cells);
    // A copy, since the loop overwrites cells that it has yet to read.
    const Board::Rows before = board_.rows();
    const std::vector<Motion> earlier = std::exchange(play_.timeline.shuffles, {});

    for (std::size_t index = 0; index < cells.size(); ++index) {
        const Gem& gem = *before[cells[index].y][cells[index].x].gem;
        board_.edit(targets[index]).gem = gem;
        // After a try that was never shown, the gem is still drawn where that one found it.
        const auto unshown = std::ranges::find(earlier, gem.id, &Motion::gem);
        // Moved from A to B by an unshown try and now from B to C, a gem gets one motion from A to
        // C.
        const Cell from = unshown != earlier.end() ? unshown->from : cells[index];
        play_.timeline.shuffles.push_back({gem.id, from, targets[index], Span(0, play_.timings.shuffle)});
    }
}

bool Shuffler::anyColorCouldMatch() const {
    std::array<int, COLOR_COUNT + 1> counts{};
    for (const Cell cell : board_.freeCells([](const Gem& gem) { return gem.hasColor(); })) {
        ++counts[board_.gem(cell)->type];
    }
    // One of the three must be plain: a plain gem and two other free ones of its colour will do,
    // but three that no shuffle moves will not.
    return std::ranges::any_of(board_.plainCells(),
                               [&](Cell cell) { return counts[board_.gem(cell)->type] >= 3; });
}

} // namespace lumora::rules
