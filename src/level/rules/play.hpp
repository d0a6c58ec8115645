#pragma once

#include "level/rules/model/play_state.hpp"

namespace lumora::rules {

/// One play of one level, from its first board to its result. It is a value: it knows no clock, screen or
/// store, and a copy goes on by itself, which is how a bot tries a move.
///
/// Commands and ticks change it; afterwards its owner takes the events and reads the board and the timeline.
/// A command that the player could not give at that moment does nothing.
class Play {
public:
    /// The step of a display that shows 60 frames a second.
    static constexpr double FRAME = 1000.0 / 60;

    /// Builds the first board, on which nothing happens before `start`.
    explicit Play(const PlaySetup& setup);

    /// Resolves the first board, which leads to the first turn. Call it once.
    void start(double now = 0);
    /// One frame, in milliseconds of the game clock. A paused play is not ticked.
    void tick(double now, double step);
    /// Ticks at 60 Hz until it is the player's turn or the play is over. False if that never comes.
    bool runUntilRest();
    /// What has happened since the last call.
    [[nodiscard]] std::vector<Event> takeEvents() { return state_.events.take(); }

    /// True when it counts as a move; otherwise the gems come back, or never set off.
    bool swap(Swap swap);
    /// Selects a gem, or swaps it with the selected one.
    void tap(Cell cell);
    void unselect() { state_.turn.selected.reset(); }
    /// A booster of the bar. False, and not counted, when it needs a target and has no valid one.
    bool useBooster(Booster booster, std::optional<Cell> target = std::nullopt);
    /// Goes on after a loss, if its reason allows it. The boosters 0 to 2 all stand for the continue.
    bool continueAfterLoss(Booster booster = Booster::Continue);

    [[nodiscard]] bool isPlayersTurn() const { return state_.turn.touchEnabled; }
    [[nodiscard]] Outcome outcome() const { return state_.outcome; }

    [[nodiscard]] const Board& board() const { return state_.board; }
    [[nodiscard]] const Timeline& timeline() const { return state_.timeline; }
    /// The instant at which the timeline is to be read.
    [[nodiscard]] double now() const { return state_.now; }
    [[nodiscard]] const LevelParams& params() const { return state_.params; }
    [[nodiscard]] const Goal& goal() const { return state_.goal; }
    [[nodiscard]] const Limit& limit() const { return state_.limit; }
    [[nodiscard]] double score() const { return state_.score; }
    /// What a score level's header shows as its goal.
    [[nodiscard]] int targetScore() const { return std::max(state_.bestScore, state_.params.score[0]); }
    /// From 0 to 1: the goal's, or in a score level the way to the first star.
    [[nodiscard]] double progress() const;
    [[nodiscard]] const StatsData& stats() const { return state_.stats; }
    [[nodiscard]] std::optional<Cell> selected() const { return state_.turn.selected; }
    /// The move that this turn's search has found.
    [[nodiscard]] std::optional<Swap> hint() const { return state_.turn.hint; }
    /// For the next play's set-up.
    [[nodiscard]] bool slideDirection() const { return state_.slideDirection; }

    [[nodiscard]] MoveData moveData() const;
    [[nodiscard]] bool isValidTarget(Booster booster, Cell cell) const;
    /// Whether the two gems would set off, if only to come back.
    [[nodiscard]] bool canSwap(Swap swap) const;
    /// Whether the swap would count as a move.
    [[nodiscard]] bool isMove(Swap swap) const;
    /// Every move there is, each from its left or upper cell, in scan order.
    [[nodiscard]] std::vector<Swap> legalSwaps() const;

    /// Gives the gems to come another order, so that a bot's copy does not show it the real ones.
    void reseed(std::uint32_t seed);
    /// For a copy that nobody watches.
    void stopReporting() { state_.events.disable(); }

    void setTimings(const Timings& timings) { state_.timings = timings; }
    /// While the level tester tries moves, a bomb does not go off but makes the turn `fatal`.
    void setTrial(bool trial) { state_.turn.trial = trial; }
    /// The level tester's undo, which takes no time and is no booster.
    void undoAtOnce();
    /// The specials that have been hit, and wait to fire.
    [[nodiscard]] const std::vector<Special>& queuedSpecials() const { return state_.chain.queue; }
    /// New gems since the last swap.
    [[nodiscard]] int gemsCreated() const { return state_.turn.gemsCreated; }

private:
    PlayState state_;
};

} // namespace lumora::rules
