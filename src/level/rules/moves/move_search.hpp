#pragma once

#include "level/rules/model/board.hpp"

namespace lumora::rules {

/// The move that the hint shows: a pair of specials before any line. The gem at its `end` makes the line.
[[nodiscard]] std::optional<Swap> findMove(const Board& board);

/// Every move, each from its left or upper cell, in scan order.
[[nodiscard]] std::vector<Swap> findAllMoves(const Board& board);

} // namespace lumora::rules
