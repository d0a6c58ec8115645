/*
 * Decides which swaps are allowed and which of them count as moves. `isMove` asks `canSwap` first,
 * then accepts either a pairing of specials or a line. Nothing here changes the board; the lines
 * are worked out as if the gems had already changed places.
 */
#include "level/rules/moves/swap_rules.hpp"

namespace lumora::rules {

namespace {

/// Whether the gem at `from` would lie in a line at `to`.
bool arrivesInLine(const Board& board, Cell from, Cell to) {
    const int type = board.matchType(from);
    const auto equalTowards = [&](Cell step) {
        int count = 0;
        // After the swap, `from` holds the gem that now lies at `to`, so that one is compared
        // there.
        for (Cell cell = to + step; board.matchType(cell == from ? to : cell) == type; cell = cell + step) {
            ++count;
        }
        return count;
    };
    // Two equal neighbours on one axis make three with the gem itself; one to the left and one
    // above do not.
    return type != 0 &&
           (equalTowards(LEFT) + equalTowards(RIGHT) >= 2 || equalTowards(UP) + equalTowards(DOWN) >= 2);
}

} // namespace

Pairing pairingOf(const Gem& a, const Gem& b) {
    if (!a.canCombo() || !b.canCombo()) {
        return Pairing::None;
    }
    const bool repainter = a.subType == SubType::Repainter || b.subType == SubType::Repainter;
    const bool diamond = a.subType == SubType::Diamond || b.subType == SubType::Diamond;
    if (repainter) {
        return diamond ? Pairing::RepainterAndDiamond : Pairing::Repainter;
    }
    if (diamond) {
        return Pairing::Diamond;
    }
    return isBlast(a.subType) && isBlast(b.subType) ? Pairing::Blasts : Pairing::None;
}

bool canSwap(const Board& board, Swap swap) {
    const Gem* start = board.freeGem(swap.start);
    const Gem* end = board.freeGem(swap.end);
    return start && end && stepsBetween(swap.start, swap.end) == 1 && start->canTouch(swap.direction()) &&
           end->canTouch(swap.direction()) && !board.hasWall(swap);
}

bool makesLine(const Board& board, Swap swap) {
    return arrivesInLine(board, swap.start, swap.end) || arrivesInLine(board, swap.end, swap.start);
}

bool isMove(const Board& board, Swap swap) {
    // This comes first because it also proves that both gems exist, which the next line relies on.
    return canSwap(board, swap) &&
           (pairingOf(*board.gem(swap.start), *board.gem(swap.end)) != Pairing::None ||
            makesLine(board, swap));
}

} // namespace lumora::rules
