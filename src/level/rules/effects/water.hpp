#pragma once

#include "level/rules/model/rule.hpp"

namespace lumora::rules {

/// Floods cells. Only a water level ever has a wet cell, and so a hit that carries water.
class Water : public Rule {
public:
    using Rule::Rule;

    [[nodiscard]] bool canTake(Cell cell) const;
    /// The cell counts at once; its tile appears after `delay`.
    void spread(Cell cell, double delay = 1);
};

} // namespace lumora::rules
