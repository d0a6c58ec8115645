/*
 * Links the booster bar's events to the play. Picking a booster darkens the screen, a tap on the
 * field is checked and kept as the target, and the request to use the booster hands that target to
 * the play. Closing the bar drops the target, so it cannot carry over to the next booster.
 */
#include "level/view/hud/booster_controls.hpp"

#include "level/view/board/board_view.hpp"
#include "level/view/board/cell_marks.hpp"
#include "level/view/hud/boost_blackout.hpp"
#include "ui/boosters/button_boost.hpp"

namespace lumora {

BoosterControls::BoosterControls(rules::Play& play, const UiKit& ui, BoardView& board, const Boosters& stock,
                                 const std::vector<ProductId>& boosters)
    : play_(play),
      board_(board),
      blackout_(add<BoostBlackout>(ui.viewport)),
      bar_(add<ButtonBoost>(ui, stock, boosters)) {
    bar_.setName("ButtonBoost");
    // Buttons stay dead until a TouchChanged event enables them.
    bar_.setTouchable(false);
    updateButtonBoost();

    on<ButtonBoostBoostInField>([this] {
        blackout_.show();
        play_.unselect();
    });
    on<ButtonBoostClickInField>([this](const ButtonBoostClickInField& click) { aim(click); });
    on<ButtonBoostUseBoostInField>(
        [this](const ButtonBoostUseBoostInField& request, EventFlow& flow) { use(request.boosterID, flow); });
    on<ButtonBoostClose>([this] {
        target_.reset();
        blackout_.hide();
    });
}

void BoosterControls::hear(const event::TouchChanged& touch) {
    bar_.setTouchable(touch.enabled);
    if (touch.enabled) {
        updateButtonBoost();
    } else if (bar_.selected()) {
        // The time has run out with a booster in the player's hand.
        bar_.reset();
    }
}

void BoosterControls::updateButtonBoost() {
    const auto [boostersPresent, backwardMovesPresent, bombPresent] = play_.moveData();
    bar_.update({boostersPresent, backwardMovesPresent, bombPresent});
}

void BoosterControls::aim(const ButtonBoostClickInField& click) {
    // The tap is converted to the board's own coordinates first, and the cell may lie off the
    // board.
    const rules::Cell cell = cellAt(board_.toLocal(click.coords));
    if (play_.isValidTarget(rules::boosterOf(click.boosterID), cell)) {
        // Stored before the bar is told, so that it is in place when the bar asks for the booster
        // to be used.
        target_ = cell;
        bar_.selectGem();
    } else if (cell.inWindow()) {
        board_.marks().refuse(cell);
    }
}

void BoosterControls::use(ProductId booster, EventFlow& flow) {
    // Whoever hears the request above charges for it, so one that did nothing goes no further.
    if (!play_.useBooster(rules::boosterOf(booster), target_)) {
        flow.stop();
    }
}

} // namespace lumora
