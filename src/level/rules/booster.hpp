#pragma once

namespace lumora::rules {

/// What the player can spend on a level. The numbers are the store's.
enum class Booster {
    Continue = 0,
    ContinueTime = 1,
    Shuffle = 2,
    Gong = 3,
    Undo = 4,
    Diamond = 5,
    BombMoves = 6,
    Hammer = 7,
    StartHorizontalLine = 8,
    StartVerticalLine = 9,
    StartDynamite = 10,
    StartCross = 11,
    StartDiamond = 12,
    /// Both a start booster and one of the bar.
    Repainter = 13,
    StartMoves = 14,
    StartTime = 15,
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
