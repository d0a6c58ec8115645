/*
 * Carries out the player's boosters and the ways to go on after a loss. A booster from the bar is
 * checked first, then counted and reported, and only then applied, so a refused one changes
 * nothing in the play beyond a possible warning. Going on after a loss reopens the outcome, adds
 * to the limit and lets the turn settle. The gong and the undo only set times here and take effect
 * later.
 */
#include "level/rules/turn/boosters.hpp"

#include "level/rules/effects/cell_hits.hpp"
#include "level/rules/effects/gem_changer.hpp"
#include "level/rules/hazards/bombs.hpp"
#include "level/rules/moves/shuffler.hpp"
#include "level/rules/turn/player_control.hpp"
#include "level/rules/turn/scorekeeper.hpp"
#include "level/rules/turn/turn_controller.hpp"
#include "level/rules/turn/undo_history.hpp"

#include <fmt/core.h>

namespace lumora::rules {

// Looks at free cells only, so a special or a bomb that is not free is not reported.
MoveData Boosters::moveData(const PlayState& play) {
    const auto anyFree = [&](auto test) { return !play.board.freeCells(test).empty(); };
    return {.boostersPresent = anyFree([](const Gem& gem) { return isSpecial(gem.subType); }),
            .backwardMovesPresent = UndoHistory::canGoBack(play),
            .bombPresent = anyFree([](const Gem& gem) {
                return gem.subType == SubType::Bomb && gem.counter < Bombs::URGENT_BELOW;
            })};
}

bool Boosters::isValidTarget(const Board& board, Booster booster, Cell cell) {
    const Gem* gem = board.freeGem(cell);
    if (booster == Booster::Hammer) {
        // A blocker can be struck even where no free gem stands.
        const bool blocked = board.at(cell).playable() && board.at(cell).blocker;
        return blocked || (gem && (gem->canCombo() || gem->useCounter() || gem->isLava()));
    }
    // The other boosters that need a target take a coloured gem without a counter, which leaves
    // bombs to the hammer.
    return needsTarget(booster) && gem && gem->hasColor() && !gem->useCounter();
}

bool Boosters::use(Booster booster, std::optional<Cell> target) {
    if (!needsTarget(booster)) {
        // A target that the booster has no use for is dropped, so that the event does not report
        // one.
        target.reset();
    } else if (!target || !isValidTarget(board_, booster, *target)) {
        return false;
    }
    if (!isOfBar(booster)) {
        return false;
    }
    count(booster);
    play_.turn.effectiveMove = true;
    events_.add(event::BoosterUsed{booster, target});
    // The default cell stands in for a missing target and is not read by the boosters that have
    // none.
    apply(booster, target.value_or(Cell{}));
    return true;
}

bool Boosters::continueAfterLoss(Booster booster) {
    // Relies on the order of the enum: everything from Continue to Shuffle can follow a loss.
    if (booster < Booster::Continue || booster > Booster::Shuffle) {
        warnOfUnknown(booster);
        return false;
    }
    count(booster);
    play_.stats.boosterUserContinue += booster != Booster::Shuffle ? 1 : 0;
    const LossReason reason = play_.lossReason;
    if (!allowsContinue(reason)) {
        return false;
    }

    play_.outcome = Outcome::Open;
    play_.hazards.bombsUpdate = false;
    // Stays true unless a bomb ended the play while enough moves or time were left.
    bool extended = true;
    if (reason == LossReason::BombExploded) {
        // A bomb can end the play with moves or time to spare, so the limit is only topped up
        // here; after other losses the full bonus is added.
        extended = topUpLimit();
        Bombs(play_).extend();
    } else {
        PlayerControl(play_).startClock();
        addPaidBonus();
    }
    events_.add(event::Continued{reason, extended});
    TurnController(play_).settle();
    return true;
}

// Warns in two ways: for a number outside the range, and for one between Hammer and Repainter,
// which lies in the range but has no effect to apply.
bool Boosters::isOfBar(Booster booster) {
    if (booster < Booster::Continue || booster > Booster::Repainter) {
        warnOfUnknown(booster);
        return false;
    }
    if (booster > Booster::Hammer && booster < Booster::Repainter) {
        events_.warn(fmt::format("Function for booster ID = {} not found!", static_cast<int>(booster)));
        return false;
    }
    return true;
}

// Shared by the bar and by going on after a loss, so both hold the hazards back in the same way.
void Boosters::count(Booster booster) {
    Scorekeeper(play_).countUse(booster);
    play_.hazards.holdBack();
    play_.hazards.guardAttackFlag = false;
}

void Boosters::apply(Booster booster, Cell target) {
    // Returns before control is taken away: more moves or time leave the board as it is, so there
    // is nothing to settle.
    if (booster == Booster::Continue || booster == Booster::ContinueTime) {
        return addPaidBonus();
    }
    PlayerControl(play_).takeAway();
    // The bombs that an undo brings back are new, and sit out one countdown by themselves.
    if (booster == Booster::Undo) {
        return startUndo();
    }
    play_.hazards.bombsUpdate = false;
    switch (booster) {
    case Booster::Shuffle: Shuffler(play_).shuffleOrKeep(); break;
    // Only sets the moment at which the gong takes effect.
    case Booster::Gong: play_.pending.gongTime = play_.now + play_.timings.gongDelay; break;
    case Booster::Diamond: transform(target, SubType::Diamond); break;
    case Booster::Repainter: transform(target, SubType::Repainter); break;
    case Booster::Hammer: hammer(target); break;
    default: Bombs(play_).extend(); TurnController(play_).settle();
    }
}

// Stops the clock and starts two times from the same instant: when the old state is restored, and
// when the whole undo is finished.
void Boosters::startUndo() {
    play_.limit.clockRuns = false;
    play_.pending.undoRestoreTime = play_.now + play_.timings.undoRestore;
    play_.timeline.undo.emplace(0, play_.timings.undoFinish).begin(play_.now);
}

// The target check has made sure that there is a gem to read. Its cargo is collected first, while
// it still has its old subtype.
void Boosters::transform(Cell cell, SubType special) {
    Scorekeeper(play_).collectCargo(*board_.gem(cell));
    GemChanger(play_).changeSubType(cell, special);
    TurnController(play_).resolve();
}

// The chain is described before the hit that starts it. The pair is cleared so that no partner
// from an earlier move counts, and the chain hands over to resolving when it is done.
void Boosters::hammer(Cell cell) {
    Chain& chain = play_.chain;
    chain.pair = {};
    chain.byHammer = true;
    chain.then = HandOff::Resolve;
    CellHits(play_).hit(cell);
}

void Boosters::addPaidBonus() {
    // One of the two amounts is 0, depending on whether the level is timed.
    const bool timed = play_.limit.timed();
    Scorekeeper(play_).extendLimit(timed ? 0 : play_.bonus.movesPerUserBonus,
                                   timed ? play_.bonus.timePerUserBonus : 0);
}

// Fills the limit up to the size of one bonus: with a bonus of 5 and 2 moves left it adds 3, and
// with 5 or more left it adds nothing and returns false.
bool Boosters::topUpLimit() {
    const Limit& limit = play_.limit;
    const int missing =
        limit.pick(play_.bonus.movesPerUserBonus, play_.bonus.timePerUserBonus) - limit.left();
    if (missing > 0) {
        Scorekeeper(play_).extendLimit(limit.pick(missing, 0), limit.pick(0, missing));
    }
    return missing > 0;
}

void Boosters::warnOfUnknown(Booster booster) {
    events_.warn(fmt::format("Booster ID = {} out of field!", static_cast<int>(booster)));
}

} // namespace lumora::rules
