#pragma once

#include "level/rules/model/rule.hpp"

namespace lumora::rules {

/// Fires the queued specials, one at a time. A blast does all its hits in one frame; a diamond or a repainter
/// takes one target a step, so that each gets a beam of its own.
class SpecialChain : public Rule {
public:
    using Rule::Rule;

    /// One frame. When the last special has finished, it returns where the turn goes on.
    [[nodiscard]] HandOff advance();
    /// Starts a chain of every free special on the board, the strongest first. False without any.
    bool fireAll();

private:
    void prepare(Special special);
    /// Each returns true when the special has finished.
    [[nodiscard]] bool stepBlast(Firing& firing);
    [[nodiscard]] bool stepBeams(Firing& firing);
    void strikeByDiamond(Firing& firing, Target target);
    void repaint(const Firing& firing, Target target);
    /// A diamond vanishes when it is done, and a repainter stays as a plain gem.
    void retire(const Special& special, Cell cell, int scoreAdd);
};

} // namespace lumora::rules
