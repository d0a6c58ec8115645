#pragma once

#include "level/rules/model/rule.hpp"

namespace lumora::rules {

/// Chooses the colour of every gem that the board makes. The balancer is the level's difficulty: the more
/// often a new gem is made to differ from its neighbours, the fewer matches fall into the player's lap.
class ColorSource : public Rule {
public:
    using Rule::Rule;

    /// Sets the number of colours and the balancer for this much of the goal.
    void follow(double progress);
    /// Makes matches rarer, so that the cascades of a level that is won die out.
    void calmDown();

    [[nodiscard]] int randomColor();
    [[nodiscard]] int bornUnicColor(Cell cell);
};

} // namespace lumora::rules
