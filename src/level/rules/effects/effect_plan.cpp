/*
 * Works out which cells a fired special reaches and announces the effects of the blasts.
 * `carryOut` chooses a plan by the special's subtype and by whether its partner makes a pair with
 * it, the plan fills one `SpecialTargets`, and the list taken from that is returned. The plans go
 * by `special_` and `partner_` rather than by the gems now on the board.
 */
#include "level/rules/effects/effect_plan.hpp"

#include "level/rules/effects/gem_changer.hpp"
#include "level/rules/effects/special_targets.hpp"
#include "level/rules/effects/water.hpp"

namespace lumora::rules {

using event::Effect;
using Pace = SpecialTargets::Pace;

std::vector<Target> EffectPlan::carryOut() {
    // The water is settled before any cell is planned: a pair is wet if either cell is, a single
    // special only if its own is.
    SpecialTargets targets(play_, isPair() ? shareWater() : board_.at(special_.cell).water);
    if (special_.subType == SubType::Diamond) {
        planDiamond(targets);
    } else if (special_.subType == SubType::Repainter) {
        planRepainter(targets);
    } else if (isPair()) {
        planBlastPair(targets);
    } else {
        planSingleBlast(targets);
    }

    std::vector<Target> list = targets.take();
    // Joins after `take`, so the shuffle of the other cells does not move it.
    if (special_.subType == SubType::Repainter && partner_.pairsAsBlast()) {
        list.push_back({partner_.cell});
    }
    return list;
}

bool EffectPlan::isPair() const {
    if (!isBlast(special_.subType)) {
        return partner_.user;
    }
    // A line always pairs with a blast. Any other blast does so only if its subtype's value is not
    // above the special's, so the order of `SubType` matters here.
    return partner_.pairsAsBlast() && (isLine(partner_.subType) || partner_.subType <= special_.subType);
}

bool EffectPlan::shareWater() {
    if (!board_.at(special_.cell).water && !board_.at(partner_.cell).water) {
        return false;
    }
    Water(play_).spread(special_.cell);
    Water(play_).spread(partner_.cell);
    return true;
}

void EffectPlan::planSingleBlast(SpecialTargets& targets) {
    const Cell cell = special_.cell;
    switch (special_.subType) {
    case SubType::VerticalLine: targets.vertical(cell, Pace::AtOnce); return show(Effect::VerticalLine);
    case SubType::HorizontalLine: targets.horizontal(cell, Pace::AtOnce); return show(Effect::HorizontalLine);
    case SubType::Cross: targets.horizontal(cell).vertical(cell); return show(Effect::Cross);
    default: targets.square(cell, 1); return show(Effect::Dynamite);
    }
}

void EffectPlan::planBlastPair(SpecialTargets& targets) {
    // The partner has given its power away, and goes as a plain gem.
    if (const Gem* partner = board_.gem(partner_.cell); partner && !partner->dontDelete) {
        // Only the gem on the board turns plain; `partner_` still has the subtype that the plans
        // below choose by.
        GemChanger(play_).changeSubType(partner_.cell, SubType::Plain);
    }
    if (special_.subType == SubType::Dynamite) {
        planDynamitePair(targets);
    } else if (special_.subType == SubType::Cross) {
        planCrossPair(targets);
    } else {
        // Two lines take one column and one row through the special's cell, whichever way each of
        // them lay.
        targets.vertical(special_.cell, Pace::AtOnce).horizontal(special_.cell, Pace::AtOnce);
        show(Effect::LinePair);
    }
}

void EffectPlan::planCrossPair(SpecialTargets& targets) {
    const Cell cell = special_.cell;
    if (partner_.subType == SubType::Cross) {
        targets.horizontal(cell).horizontal(cell + UP).horizontal(cell + DOWN);
        targets.vertical(cell).vertical(cell + RIGHT).vertical(cell + LEFT);
        return show(Effect::CrossPair);
    }
    targets.horizontal(cell).vertical(cell);
    // The partner's line runs through its own cell: a cross in column 3 beside a vertical line in
    // column 4 takes its row and both columns.
    const bool vertical = partner_.subType == SubType::VerticalLine;
    vertical ? targets.vertical(partner_.cell, Pace::AtOnce)
             : targets.horizontal(partner_.cell, Pace::AtOnce);
    events_.add(
        event::EffectStarted{vertical ? Effect::VerticalLine : Effect::HorizontalLine, partner_.cell});
    show(Effect::Cross);
}

void EffectPlan::planDynamitePair(SpecialTargets& targets) {
    const Cell cell = special_.cell;
    switch (partner_.subType) {
    case SubType::VerticalLine:
        targets.square(cell, 1).vertical(cell);
        show(Effect::DynamiteVertical);
        break;
    case SubType::HorizontalLine:
        targets.square(cell, 1).horizontal(cell);
        show(Effect::DynamiteHorizontal);
        break;
    case SubType::Cross:
        targets.square(cell, 1).horizontal(cell).vertical(cell);
        show(Effect::Cross);
        break;
    // Two dynamites have an effect of their own, so this case returns before the `Dynamite` that
    // the others add below.
    default: targets.square(cell, 2); return show(Effect::DynamitePair);
    }
    show(Effect::Dynamite);
}

void EffectPlan::planDiamond(SpecialTargets& targets) {
    if (partner_.pairsAs(SubType::Diamond)) {
        targets.everyGemBut(special_.cell, partner_.cell);
    } else {
        // Any partner but another diamond, a blast included, only lends its type here.
        targets.diamondColor(special_.cell, partner_.type).shuffle();
    }
}

void EffectPlan::planRepainter(SpecialTargets& targets) {
    if (partner_.pairsAs(SubType::Repainter)) {
        targets.everyColorGemBut(special_.cell, partner_.cell);
    } else if (partner_.pairsAsBlast()) {
        // `carryOut` adds the partner's own cell to these afterwards.
        targets.plainOfColor(partner_.type).shuffle();
    } else {
        targets.repaintColor(special_, partner_.type).shuffle();
    }
}

void EffectPlan::show(Effect effect) {
    events_.add(event::EffectStarted{effect, special_.cell});
}

} // namespace lumora::rules
