/*
 * Runs the specials as a small state machine that advance() moves on by one step a frame.
 * prepare() takes the next special from the queue, has EffectPlan list its targets, and stores
 * both in chain.firing. stepBlast() or stepBeams() then works through that list until it returns
 * true. The partner in chain.pair decides what a beam does to its target and whether the points
 * are multiplied. Once nothing is firing and the queue is empty, chain.then is handed back.
 */
#include "level/rules/effects/special_chain.hpp"

#include "level/rules/effects/cell_hits.hpp"
#include "level/rules/effects/effect_plan.hpp"
#include "level/rules/effects/gem_changer.hpp"
#include "level/rules/points.hpp"

namespace lumora::rules {

HandOff SpecialChain::advance() {
    Chain& chain = play_.chain;
    if (chain.firing) {
        // A special that has just finished makes way for the next one in the same call.
        if (!(isBlast(chain.firing->special.subType) ? stepBlast(*chain.firing) : stepBeams(*chain.firing))) {
            return HandOff::None;
        }
        chain.firing.reset();
    }
    if (chain.queue.empty()) {
        // The hand-off is cleared as it is returned, so it is given only once.
        return std::exchange(chain.then, HandOff::None);
    }
    const Special next = chain.queue.front();
    chain.queue.erase(chain.queue.begin());
    prepare(next);
    return HandOff::None;
}

bool SpecialChain::fireAll() {
    play_.chain.pair = {};
    // Walks down the consecutive subtypes until one is no longer special, so the order of the enum
    // sets the order of firing. Cells are looked up again for each kind, because earlier hits may
    // have changed the board.
    for (SubType kind = SubType::Repainter; isSpecial(kind); kind = kind + -1) {
        for (const Cell cell : board_.freeCells([kind](const Gem& gem) { return gem.subType == kind; })) {
            CellHits(play_).hit(cell);
        }
    }
    if (play_.chain.queue.empty()) {
        return false;
    }
    play_.chain.then = HandOff::Resolve;
    return true;
}

void SpecialChain::prepare(Special special) {
    Chain& chain = play_.chain;
    const bool blast = isBlast(special.subType);
    // Both this test and EffectPlan, which copies chain.pair when it is built, need the old
    // partner, so a blast may take its place only afterwards.
    const bool paired = blast ? chain.pair.pairsAsBlast() : chain.pair.pairsAs(special.subType);
    chain.firing = Firing{.special = special,
                          .targets = EffectPlan(play_, special).carryOut(),
                          .time = play_.now,
                          .scoreMultiplier = paired ? points::PAIR_MULTIPLIER : 1};
    // Diamonds and repainters leave the partner in place, so the first blast after them still fires with it.
    if (blast) {
        chain.pair = special;
    }
}

bool SpecialChain::stepBlast(Firing& firing) {
    // The first call finds the flag false and does all the hits. Later calls only wait until more
    // than specialStep has passed.
    if (std::exchange(firing.spent, true)) {
        return play_.now - firing.time > play_.timings.specialStep;
    }
    CellHits hits(play_);
    for (const Target& target : firing.targets) {
        hits.hit(target.cell, {.water = target.water, .delay = target.delay});
    }
    const Special& special = firing.special;
    hits.hit(special.cell,
             {.scoreAdd = points::special(special.subType) * firing.scoreMultiplier, .withoutEffect = true});
    return false;
}

bool SpecialChain::stepBeams(Firing& firing) {
    const Special& special = firing.special;
    const Special& partner = play_.chain.pair;
    const bool twins = partner.pairsAs(special.subType);
    // The time is reset at every step, so each wait runs from the step before. Three targets take
    // four waits: one before each beam and one before the finish.
    if (play_.now - firing.time <= (twins ? play_.timings.specialPairStep : play_.timings.specialStep)) {
        return false;
    }
    firing.time = play_.now;

    if (firing.nextTarget < firing.targets.size()) {
        const Target target = firing.targets[firing.nextTarget++];
        events_.add(event::EffectStarted{twins ? event::Effect::PairBeam : event::Effect::Beam, special.cell,
                                         target.cell});
        special.subType == SubType::Diamond ? strikeByDiamond(firing, target) : repaint(firing, target);
        return false;
    }

    // The gems that strikeByDiamond() has turned into specials are hit together, after the last
    // beam.
    for (const Cell cell : firing.converted) {
        CellHits(play_).hit(cell);
    }
    if (twins) {
        events_.add(event::PairBeamsEnded{});
        // The partner's cell is retired with 0 points, so the pair scores once, at the special's
        // own cell.
        retire(special, partner.cell, 0);
    }
    retire(special, special.cell, points::special(special.subType) * firing.scoreMultiplier);
    return true;
}

void SpecialChain::strikeByDiamond(Firing& firing, Target target) {
    const Special& partner = play_.chain.pair;
    if (partner.pairsAsBlast()) {
        SubType special = partner.subType;
        if (isLine(special)) {
            // The direction is drawn anew for each target, so one diamond can leave both kinds of
            // line.
            special = play_.random.boolean() ? SubType::HorizontalLine : SubType::VerticalLine;
        }
        if (const Gem* gem = board_.freeGem(target.cell); gem && gem->isPlain()) {
            GemChanger(play_).change(target.cell, partner.type, special, target.water);
            firing.converted.push_back(target.cell);
            return;
        }
    }
    // Reached without a blast as partner, or when the target no longer holds a free plain gem. If
    // the partner has no user flag, only a chain started by the hammer sets off specials.
    const bool setsOffSpecials = partner.user ? partner.subType != SubType::Diamond : play_.chain.byHammer;
    CellHits(play_).hit(target.cell, {.withoutEffect = !setsOffSpecials, .water = target.water});
}

void SpecialChain::repaint(const Firing& firing, Target target) {
    const Special& partner = play_.chain.pair;
    if (const Gem* gem = board_.gem(target.cell)) {
        const SubType subType = partner.pairsAsBlast() ? partner.subType : gem->subType;
        GemChanger(play_).change(target.cell, firing.special.type, subType, target.water);
    }
}

void SpecialChain::retire(const Special& special, Cell cell, int scoreAdd) {
    if (special.subType == SubType::Diamond) {
        CellHits(play_).hit(cell, {.scoreAdd = scoreAdd, .withoutEffect = true});
    } else {
        GemChanger(play_).change(cell, special.type, SubType::Plain);
    }
    events_.add(event::EffectStarted{event::Effect::Light, cell});
}

} // namespace lumora::rules
