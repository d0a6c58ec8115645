/*
 * Turns a swap or a second tap into changes of the board, motions and a hand-off. A swap for a
 * line, or with a repainter, moves the gems first and leaves the rest to `pending.afterSwap`;
 * other pairings fire where they lie, through `chain.then`. What the firing gem was paired with is
 * kept in `chain.pair`. Accepted swaps end in `countMove`.
 */
#include "level/rules/moves/swapper.hpp"

#include "level/rules/effects/cell_hits.hpp"
#include "level/rules/effects/gem_changer.hpp"
#include "level/rules/hazards/boss.hpp"
#include "level/rules/turn/player_control.hpp"

namespace lumora::rules {

bool Swapper::swap(Swap swap) {
    Turn& turn = play_.turn;
    // These are reset before the check, so even a refused swap clears the selection and the count
    // of new gems.
    turn.selected.reset();
    turn.effectiveMove = false;
    turn.lastSwap = swap;
    turn.gemsCreated = 0;
    play_.chain.pair = {};
    if (!canSwap(board_, swap)) {
        return false;
    }

    PlayerControl(play_).takeAway();
    switch (pairingOf(*board_.gem(swap.start), *board_.gem(swap.end))) {
    // Returns by itself, as a swap without a line must not reach `countMove`.
    case Pairing::None: return swapForLine(swap);
    case Pairing::Repainter: swapRepainter(swap); break;
    case Pairing::RepainterAndDiamond: turnIntoDiamonds(swap); [[fallthrough]];
    case Pairing::Diamond:
    case Pairing::Blasts: fireInPlace(swap); break;
    }
    countMove(swap);
    return true;
}

void Swapper::tap(Cell cell) {
    const Gem* gem = board_.freeGem(cell);
    if (!gem || !gem->canTouch()) {
        return;
    }
    // `swap` clears the selection. A tap farther away moves it to the new cell instead.
    if (const std::optional<Cell> selected = play_.turn.selected;
        selected && stepsBetween(*selected, cell) == 1) {
        swap({*selected, cell});
    } else {
        play_.turn.selected = cell;
    }
}

void Swapper::fireRepainter() {
    CellHits(play_).hit(play_.pending.repainter);
    play_.chain.then = HandOff::Resolve;
}

bool Swapper::swapForLine(Swap swap) {
    // Both answers are needed before `setOff`, which exchanges the gems of an accepted swap.
    const bool accepted = makesLine(board_, swap);
    const bool withStone = board_.gem(swap.start)->isStone() || board_.gem(swap.end)->isStone();
    setOff(swap, accepted ? HandOff::Resolve : HandOff::ReturnTouch,
           (accepted ? 1 : 2) * (withStone ? 2 : 1));
    events_.add(event::SwapStarted{swap, !accepted, withStone});
    if (accepted) {
        countMove(swap);
    }
    return accepted;
}

void Swapper::swapRepainter(Swap swap) {
    // Of two repainters, the one that is pushed aside gives its colour.
    const bool endFires = board_.gem(swap.end)->subType == SubType::Repainter;
    setOff(swap, HandOff::FireRepainter, 1);
    // The gems have changed places by now, so a repainter that was at the end fires from the
    // start, and its partner is read at the end.
    play_.pending.repainter = endFires ? swap.start : swap.end;
    pairWith(endFires ? swap.end : swap.start);
}

void Swapper::fireInPlace(Swap swap) {
    const SubType start = board_.gem(swap.start)->subType;
    const SubType end = board_.gem(swap.end)->subType;
    // The stronger one fires; but of two different lines, the one that was not touched.
    const bool startFires =
        start == SubType::Diamond || start == end || (isBlast(start) && !isLine(start) && start > end);
    // The partner is noted before the hit, while its type and subtype can still be read from the
    // board.
    pairWith(startFires ? swap.end : swap.start);
    CellHits(play_).hit(startFires ? swap.start : swap.end);
    play_.chain.then = HandOff::Settle;
}

void Swapper::turnIntoDiamonds(Swap swap) {
    // Water under either gem counts for both diamonds.
    const bool water = board_.at(swap.start).water || board_.at(swap.end).water;
    for (const Cell cell : {swap.start, swap.end}) {
        GemChanger(play_).changeSubType(cell, SubType::Diamond, water);
    }
}

void Swapper::pairWith(Cell partner) {
    const Gem& gem = *board_.gem(partner);
    play_.chain.pair = {partner, gem.type, gem.subType, true};
}

void Swapper::setOff(Swap swap, HandOff then, int slowness) {
    const Span span(0, 2 * play_.timings.perCell * slowness);
    Timeline& timeline = play_.timeline;
    // The ids are read before the exchange, while each gem still lies where its motion begins.
    timeline.swaps = {{board_.gem(swap.start)->id, swap.start, swap.end, span},
                      {board_.gem(swap.end)->id, swap.end, swap.start, span}};
    timeline.swapReturns = then == HandOff::ReturnTouch;
    // A swap that comes back exists only in the timeline; the board keeps its gems in place.
    if (!timeline.swapReturns) {
        board_.exchange(swap.start, swap.end);
    }
    play_.pending.afterSwap = then;
}

void Swapper::countMove(Swap swap) {
    play_.turn.effectiveMove = true;
    play_.limit.spend(1, 0);
    ++play_.stats.movesMade;
    play_.hazards.platformsUpdateFlag = true;
    Boss(play_).countMove();
    events_.add(event::MoveMade{swap});
}

} // namespace lumora::rules
