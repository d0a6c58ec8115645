#pragma once

#include "core/product_id.hpp"

namespace lumora::rules {

/// What the player can spend on a level. Any product id may become one through `boosterOf`; the rules refuse
/// the others.
enum class Booster : int {
    Continue = BOOSTER_CONTINUE_MOVES.value(),
    ContinueTime = BOOSTER_CONTINUE_TIME.value(),
    Shuffle = BOOSTER_SHUFFLE.value(),
    Gong = BOOSTER_GONG.value(),
    Undo = BOOSTER_UNDO.value(),
    Diamond = BOOSTER_DIAMOND.value(),
    BombMoves = BOOSTER_BOMB_MOVES.value(),
    Hammer = BOOSTER_HAMMER.value(),
    StartHorizontalLine = BOOSTER_START_HORIZONTAL.value(),
    StartVerticalLine = BOOSTER_START_VERTICAL.value(),
    StartDynamite = BOOSTER_START_DYNAMITE.value(),
    StartCross = BOOSTER_START_CROSS.value(),
    StartDiamond = BOOSTER_START_DIAMOND.value(),
    /// Both a start booster and one of the bar.
    Repainter = BOOSTER_REPAINTER.value(),
    StartMoves = BOOSTER_START_MOVES.value(),
    StartTime = BOOSTER_START_TIME.value(),
};

[[nodiscard]] constexpr Booster boosterOf(ProductId product) {
    return static_cast<Booster>(product.value());
}
[[nodiscard]] constexpr ProductId productOf(Booster booster) {
    return ProductId{static_cast<int>(booster)};
}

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
