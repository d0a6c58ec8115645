#pragma once

#include "level/rules/model/rule.hpp"
#include "level/rules/moves/swap_rules.hpp"

namespace lumora::rules {

/// Carries out the player's swap, whether it was asked for by a drag or by two taps.
class Swapper : public Rule {
public:
    using Rule::Rule;

    /// True when it counts as a move.
    bool swap(Swap swap);
    void tap(Cell cell);
    /// A repainter fires only once it has changed places with its partner.
    void fireRepainter();

private:
    bool swapForLine(Swap swap);
    void swapRepainter(Swap swap);
    void fireInPlace(Swap swap);
    void turnIntoDiamonds(Swap swap);
    void pairWith(Cell partner);
    /// `slowness` multiplies the time of a plain swap.
    void setOff(Swap swap, HandOff then, int slowness);
    void countMove(Swap swap);
};

} // namespace lumora::rules
