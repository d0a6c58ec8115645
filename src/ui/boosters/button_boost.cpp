/*
 * Turns taps on a row of booster buttons into events for the level. A tap leads to the purchase
 * dialog, to immediate use, or to a selection that waits for a tap on the board. During that wait
 * the backdrop catches taps and reports their position; `selectGem` then completes the use, or
 * `reset` ends the wait. Badges follow the stock and the free button, whereas usability follows
 * the last `MoveData`.
 */
#include "ui/boosters/button_boost.hpp"

#include "core/application_events.hpp"
#include "core/record/boosters.hpp"
#include "resources/catalogue/sound_names.hpp"
#include "resources/sound/sound_manager.hpp"
#include "services/store/purchase_location.hpp"
#include "ui/boosters/booster_events.hpp"

namespace lumora {
namespace {

constexpr Point FIRST_BUTTON{-150, -150};
// Buttons run leftwards from the corner: their x is -150, -394, -638 and so on.
constexpr double BUTTON_STEP = 244;
/// The badges stick out to the right, so a frame around the whole button looks centred a little to the left.
constexpr double FRAME_SHIFT = 6;

bool needsTarget(ProductId booster) {
    return booster == BOOSTER_DIAMOND || booster == BOOSTER_REPAINTER || booster == BOOSTER_HAMMER;
}

bool allows(const MoveData& board, ProductId booster) {
    if (booster == BOOSTER_GONG) {
        return board.boostersPresent;
    }
    if (booster == BOOSTER_UNDO) {
        return board.backwardMovesPresent;
    }
    // Boosters without a condition of their own are allowed on any board.
    return booster != BOOSTER_BOMB_MOVES || board.bombPresent;
}

} // namespace

ButtonBoost::ButtonBoost(const UiKit& kit, const Boosters& stock, const std::vector<ProductId>& boosters)
    : kit_(kit), stock_(stock), backdrop_(addBackdrop(*this, BLACK, 0)) {
    setPosition(kit.viewport.totalWidth, kit.viewport.totalBottom);
    backdrop_.setPosition(FIRST_BUTTON);
    // Takes touches only between `select` and `reset`.
    backdrop_.setTouchable(false);
    backdrop_.on<Touch>([this](const Touch& touch) {
        if (touch.phase == Touch::Phase::Ended && !touch.cancelled && selected_) {
            dispatch(ButtonBoostClickInField{touch.position, *selected_});
        }
    });

    for (Point place = FIRST_BUTTON; const ProductId booster : boosters) {
        auto& button = add<BoosterButton>(kit, booster);
        button.setPosition(place);
        // `button` refers to the child node and not to a loop variable, so the capture stays valid
        // after the loop.
        button.onTap([this, &button] { tapped(button); });
        buttons_.push_back(&button);
        place.x -= BUTTON_STEP;
    }
    refreshBadges();

    on<ApplicationStoreUpdated>([this] { refreshBadges(); });
    on<TutorialClickBoosterButton>([this](const TutorialClickBoosterButton& click) {
        if (BoosterButton* button = buttonAt(click.button)) {
            tapped(*button);
        }
    });
}

void ButtonBoost::update(const MoveData& moveData) {
    allowed_ = moveData;
    refreshUsable();
}

void ButtonBoost::selectGem() {
    if (selected_) {
        // Must come before `reset`, which clears the selection.
        use(*selected_);
        reset();
    }
}

void ButtonBoost::reset() {
    backdrop_.setTouchable(false);
    dispatch(ButtonBoostClose{});
    selected_.reset();
    for (BoosterButton* button : buttons_) {
        button->setSelected(false);
    }
    // Also brings back the buttons that `select` darkened, as far as the board allows them.
    refreshUsable();
}

void ButtonBoost::setFreeBoosterButton(int index) {
    if (index != freeButton_) {
        freeButton_ = index;
        refreshBadges();
        reset();
    }
}

std::optional<Rect> ButtonBoost::getButtonRectArray(int index) const {
    const BoosterButton* button = buttonAt(index);
    if (button == nullptr) {
        return std::nullopt;
    }
    Rect area = button->localBounds();
    // Shifts the frame without narrowing it, since `right()` moves along with `x`. The shift is in
    // the button's own units: with the row at half scale it is 3 stage pixels.
    area.x -= FRAME_SHIFT;
    const Point topLeft = button->toStage(area.topLeft());
    // Both corners are converted, so the size includes the row's scale too.
    const Point extent = button->toStage({area.right(), area.bottom()}) - topLeft;
    return Rect{topLeft.x, topLeft.y, extent.x, extent.y};
}

BoosterButton* ButtonBoost::buttonAt(int index) const {
    // `NO_BUTTON` is -1 and so gives null, which callers rely on.
    return index >= 0 && index < std::ssize(buttons_) ? buttons_[static_cast<std::size_t>(index)] : nullptr;
}

void ButtonBoost::tapped(BoosterButton& button) {
    kit_.sounds.soundPlay(assets::SOUND_CLICK);
    const ProductId booster = button.booster();
    // Stock is checked before the selection, so tapping an empty booster opens the purchase dialog
    // even while another one waits. In free mode the stock does not matter.
    if (freeButton_ == NO_BUTTON && stock_.getBustersField(booster) <= 0) {
        dispatch(ApplicationBuyDialogShow{booster, std::string(PURCHASE_LOCATION_LEVEL)});
    } else if (selected_) {
        reset();
        dispatch(ButtonBoostSkipBoostInField{booster});
    } else if (needsTarget(booster)) {
        select(button);
    } else {
        use(booster);
    }
}

void ButtonBoost::select(BoosterButton& button) {
    selected_ = button.booster();
    button.setSelected(true);
    backdrop_.setTouchable(true);
    dispatch(ButtonBoostOpen{});
    // The chosen button stays usable, so that a second tap can put the booster back.
    for (BoosterButton* other : buttons_) {
        if (other != &button) {
            other->setUsable(false);
        }
    }
    dispatch(ButtonBoostBoostInField{button.booster()});
}

void ButtonBoost::use(ProductId booster) {
    dispatch(ButtonBoostUseBoostInField{booster, freeButton_ != NO_BUTTON});
    // Comes after the event, so that a stock changed by its listeners is shown.
    refreshBadges();
}

void ButtonBoost::refreshBadges() {
    for (BoosterButton* button : buttons_) {
        // Without a free button the right side is null and matches no button, so each shows its
        // stock.
        if (button == buttonAt(freeButton_)) {
            button->showFree();
        } else {
            button->showStock(stock_.getBustersField(button->booster()));
        }
    }
}

void ButtonBoost::refreshUsable() {
    for (BoosterButton* button : buttons_) {
        // Stock plays no part here: a button at 0 must stay tappable to lead to the purchase
        // dialog.
        button->setUsable(allows(allowed_, button->booster()));
    }
}

} // namespace lumora
