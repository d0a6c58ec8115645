#pragma once

#include "level/rules/model/rule.hpp"

namespace lumora::rules {

/// Keeps the score, the goal and the limit, and tells the header of each change.
class Scorekeeper : public Rule {
public:
    using Rule::Rule;

    /// The points float up from the cell, in the colour of `type`.
    void addScore(int points, Cell cell, int type);
    /// For ice and water, whose points must not cover those of the gem.
    void addFloorScore(int points, Cell cell);
    void addScore(double points, std::optional<event::FloatingScore> floating = std::nullopt);
    void setScore(double score);

    /// A negative count is a step back.
    void advanceGoal(GameMode task, int count = 1);
    void extendLimit(int moves, int time);
    /// Gives the player the tag, the moves or the time that a gem carries.
    void collectCargo(const Gem& gem);
    /// Raises the turn's praise by one step, if enough gems have gone since the last.
    void praise();
    void countUse(Booster booster);
};

} // namespace lumora::rules
