#pragma once

#include "level/rules/model/rule.hpp"

namespace lumora::rules {

/// Says when the player may act, and when the clock of a time level runs.
class PlayerControl : public Rule {
public:
    using Rule::Rule;

    void enableTouch();
    /// Switches touch off, and with it the selection and the hint.
    void takeAway();
    void armHint();

    void startClock();
    void stopClock();
};

} // namespace lumora::rules
