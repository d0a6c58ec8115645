/*
 * Changes the score, the goal counters and the limit in the shared play state, and queues an event
 * with each change for the display. The two cell versions of addScore() and addFloorScore() only
 * work out where the points float, and pass on to the third.
 */
#include "level/rules/turn/scorekeeper.hpp"

namespace lumora::rules {

void Scorekeeper::addScore(int points, Cell cell, int type) {
    addScore(points, event::FloatingScore{static_cast<double>(cell.x), static_cast<double>(cell.y), type});
}

void Scorekeeper::addFloorScore(int points, Cell cell) {
    constexpr double LIFT = 0.35;
    addScore(points, event::FloatingScore{static_cast<double>(cell.x), cell.y - LIFT});
}

void Scorekeeper::addScore(double points, std::optional<event::FloatingScore> floating) {
    play_.score += points;
    play_.stats.score = play_.score;
    events_.add(event::ScoreAdded{points, floating});
}

void Scorekeeper::setScore(double score) {
    play_.score = score;
    events_.add(event::ScoreSet{score});
}

void Scorekeeper::advanceGoal(GameMode task, int count) {
    play_.goal.count(task, count);
    events_.add(event::GoalChanged{count > 0});
}

void Scorekeeper::extendLimit(int moves, int time) {
    Limit& limit = play_.limit;
    limit.extend(std::max(0, moves), std::max(0, time));
    // An extension is large when it gives more than one bonus gem would: with 5 moves per bonus, 5
    // is not large and 6 is. pick() compares moves or time, whichever the level is limited by.
    const bool large =
        limit.pick(moves, time) > limit.pick(play_.bonus.movesPerBonus, play_.bonus.timePerBonus);
    events_.add(event::LimitExtended{moves, time, large});
}

void Scorekeeper::collectCargo(const Gem& gem) {
    switch (gem.subType) {
    case SubType::Tag: return advanceGoal(GameMode::Tags);
    case SubType::TimeBonus: return extendLimit(0, play_.bonus.timePerBonus);
    case SubType::MovesBonus: return extendLimit(play_.bonus.movesPerBonus, 0);
    default: return;
    }
}

void Scorekeeper::praise() {
    constexpr int HIGHEST_PRAISE = 5;
    constexpr int GEMS_PER_PRAISE = 11;
    Turn& turn = play_.turn;
    // The counter goes back to zero, not down by 11, so 25 gems counted at once give one step of
    // praise and not two. endTurn() clears both counts, so the steps start again at 1 in the next
    // turn.
    if (turn.scoreComment < HIGHEST_PRAISE && turn.deletedGemsCounter >= GEMS_PER_PRAISE) {
        turn.deletedGemsCounter = 0;
        events_.add(event::Comment{++turn.scoreComment});
    }
}

void Scorekeeper::countUse(Booster booster) {
    ++play_.stats.boosterUsed[static_cast<int>(booster)];
    ++play_.stats.boosterUsedSummary;
}

} // namespace lumora::rules
