#pragma once

#include "level/rules/model/rule.hpp"

namespace lumora::rules {

/// Pays out what is left of the limit once the goal is met: each move turns a plain gem into a special.
class Finale : public Rule {
public:
    using Rule::Rule;

    /// Returns the moves, or the units of time, that are left.
    int start();
    /// One frame. True when all has been paid.
    [[nodiscard]] bool advance();

private:
    void convert(Cell cell);
    /// What is left of the limit, in moves or in bonus gems' worth of time.
    [[nodiscard]] double unitsLeft() const;
};

} // namespace lumora::rules
