#pragma once

#include "core/product_id.hpp"

namespace lumora::rules {

/// What the player can spend on a level. Any product id may be cast to it; the rules refuse the others.
enum class Booster : ProductId {
    Continue = BOOSTER_CONTINUE_MOVES,
    ContinueTime = BOOSTER_CONTINUE_TIME,
    Shuffle = BOOSTER_SHUFFLE,
    Gong = BOOSTER_GONG,
    Undo = BOOSTER_UNDO,
    Diamond = BOOSTER_DIAMOND,
    BombMoves = BOOSTER_BOMB_MOVES,
    Hammer = BOOSTER_HAMMER,
    StartHorizontalLine = BOOSTER_START_HORIZONTAL,
    StartVerticalLine = BOOSTER_START_VERTICAL,
    StartDynamite = BOOSTER_START_DYNAMITE,
    StartCross = BOOSTER_START_CROSS,
    StartDiamond = BOOSTER_START_DIAMOND,
    /// Both a start booster and one of the bar.
    Repainter = BOOSTER_REPAINTER,
    StartMoves = BOOSTER_START_MOVES,
    StartTime = BOOSTER_START_TIME,
};

[[nodiscard]] constexpr bool needsTarget(Booster booster) {
    return booster == Booster::Diamond || booster == Booster::Repainter || booster == Booster::Hammer;
}

/// Which of the bar's buttons make sense on the present board.
struct MoveData {
    /// For the gong.
    bool boostersPresent = false;
    /// For the undo.
    bool backwardMovesPresent = false;
    /// For the bomb moves.
    bool bombPresent = false;
};

} // namespace lumora::rules
