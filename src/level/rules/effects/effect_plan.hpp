#pragma once

#include "level/rules/model/rule.hpp"

namespace lumora::rules {

class SpecialTargets;

/// Works out what one special does, alone or with the partner that the player has given it, and starts the
/// effects that show it.
class EffectPlan : public Rule {
public:
    EffectPlan(PlayState& play, Special special) : Rule(play), special_(special), partner_(play.chain.pair) {}

    [[nodiscard]] std::vector<Target> carryOut();

private:
    /// Whether the partner changes what the special does.
    [[nodiscard]] bool isPair() const;
    [[nodiscard]] bool shareWater();
    void planSingleBlast(SpecialTargets& targets);
    void planCrossPair(SpecialTargets& targets);
    void planDynamitePair(SpecialTargets& targets);
    void planBlastPair(SpecialTargets& targets);
    void planDiamond(SpecialTargets& targets);
    void planRepainter(SpecialTargets& targets);
    void show(event::Effect effect);

    Special special_;
    Special partner_;
};

} // namespace lumora::rules
