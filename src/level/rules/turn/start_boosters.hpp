#pragma once

#include "level/rules/model/rule.hpp"

namespace lumora::rules {

/// Puts the boosters that the player chose before the level on plain gems of the first board.
class StartBoosters : public Rule {
public:
    using Rule::Rule;

    /// Does nothing once they are placed.
    void place();
};

} // namespace lumora::rules
