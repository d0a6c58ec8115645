#pragma once

#include "level/rules/model/board.hpp"

namespace lumora::rules {

/// The ways in which two swapped gems fire without making a line.
enum class Pairing {
    None,
    /// Both turn into diamonds, and fire as two.
    RepainterAndDiamond,
    Repainter,
    Diamond,
    /// Any two of line, cross and dynamite.
    Blasts,
};

[[nodiscard]] Pairing pairingOf(const Gem& a, const Gem& b);

/// Whether the two cells are neighbours whose objects may change places.
[[nodiscard]] bool canSwap(const Board& board, Swap swap);
/// Whether a swap that `canSwap` allows would put either gem into a line of three.
[[nodiscard]] bool makesLine(const Board& board, Swap swap);
[[nodiscard]] bool isMove(const Board& board, Swap swap);

} // namespace lumora::rules
