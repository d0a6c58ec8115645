#pragma once

#include "level/rules/model/rule.hpp"

namespace lumora::rules {

struct Hit {
    /// Added to the score of a gem that the hit removes.
    int scoreAdd = 0;
    /// It comes from a match, and so reaches the neighbours too.
    bool fromCombo = false;
    /// A special is removed like any gem, and does not fire.
    bool withoutEffect = false;
    bool water = false;
    /// Only what is shown waits for it.
    double delay = 1;
};

/// All damage goes through here, one cell at a time and from the top down: a blocker takes the whole hit;
/// otherwise the object does, and then the ice under it. A special is never fired by a hit, only queued.
class CellHits : public Rule {
public:
    using Rule::Rule;

    void hit(Cell cell, Hit hit = {});
    /// Leaves the special that a match has earned, unless a cage or chains hold the gem in the cell.
    void makeSpecial(Cell cell, SubType special, bool water);

private:
    /// Both return whether the water, or the hit, gets through to the floor.
    bool hitBlocker(Cell cell, double delay);
    bool hitObject(Cell cell, Hit hit);
    void queueSpecial(Cell cell, const Gem& gem);
    void destroy(Cell cell, Hit hit);
    void hitNeighbours(Cell cell);
    /// Frees the gem of what it carries. False when it cannot become a special.
    bool clearForSpecial(Cell cell);
};

} // namespace lumora::rules
