#pragma once

#include "level/rules/model/rule.hpp"

namespace lumora::rules {

/// Changes an object where it stands, or takes it off the board, without any of a hit's consequences. On an
/// empty cell nothing happens.
class GemChanger : public Rule {
public:
    using Rule::Rule;

    void change(Cell cell, int type, SubType subType, bool water = false);
    /// The gem keeps its colour, unless it becomes a diamond.
    void changeSubType(Cell cell, SubType subType, bool water = false);
    /// The cell is empty at once; the object begins to fade after `delay`.
    void remove(Cell cell, double delay = 1);
};

} // namespace lumora::rules
