/*
 * Keeps the stack of open dialogs, shows its top one and fades the backdrop behind them. The first
 * dialog in starts the dimming and the listening for the back key; the last one out ends both. In
 * between, `presentTop` runs after each change to bring out the new top and place the coin
 * balance. `createCoinInfo` must run before the first dialog opens, because the stack's methods
 * use the balance without testing for it.
 */
#include "flow/shell/dialogs_manager.hpp"

#include "core/entry/back_key.hpp"
#include "dialogs/modal_dialog.hpp"
#include "ui/map/coin_int.hpp"
#include "ui/ui_kit.hpp"

#include <algorithm>
#include <array>

namespace lumora {
namespace {

// From clear to fully dimmed and back, in seconds.
constexpr double DIM_IN_TIME = 0.25;
constexpr double DIM_OUT_TIME = 0.125;

/// From the left edge of the screen.
constexpr double COIN_INFO_X = 200;

struct ShopDialog {
    std::string_view name;
    /// Below the top edge of the screen.
    double coinInfoY = 150;
};

// Matched against the dialog's node name, so a renamed dialog loses its balance unless the entry
// follows. Entries without a second value use 150.
constexpr std::array<ShopDialog, 7> SHOP_DIALOGS{{
    {"BuyDialog"},
    {"CompleteBuyDialog"},
    {"LossWithBuyDialog"},
    {"SalePromotionsDialog"},
    {"StoreCoinDialog"},
    {"LivesEndedDialog"},
    {"SpecialOffersDialog", 130},
}};

} // namespace

DialogsManager::DialogsManager(const UiKit& kit, BackKey& backKey)
    : Node("DialogsManager"),
      kit_(kit),
      backKey_(backKey),
      quadBack_(addBackdrop(*this, assets::UI_COLOR_BACKGROUND, 0)),
      coinInfoContainer_(add("coinInfo")),
      dimDelay_(kit.scheduler, lifetime()) {
    setPosition(DESIGN_CENTRE);
    quadBack_.setName("dim");
    coinInfoContainer_.setTouchable(false);
    setDimmed(false);
}

void DialogsManager::createCoinInfo(Coins& coins) {
    coinInfo_ = coinInfoContainer_.add<CoinInt>(kit_, coins, false);
    coinInfo_->setVisible(false);
}

bool DialogsManager::balanceShown() const {
    // Unlike the stack's methods, this may be asked before `createCoinInfo` has run.
    return coinInfo_ && coinInfo_->visible();
}

std::size_t DialogsManager::addDialog(const DialogEventData& data) {
    if (!active()) {
        quadBackShow(data);
        // The top is looked up at each key press, so one connection serves the whole stack. It
        // must be cut when the stack empties, since `back()` needs an element.
        hearingBackKey_ =
            backKey_.pressedOverDialog.connect(lifetime(), [this] { openDialogs_.back()->backKeyPressed(); });
        openDialogs_.push_back(data.dialog);
    } else if (openDialogs_.back() != data.dialog) {
        openDialogs_.back()->setVisible(false);
        openDialogs_.push_back(data.dialog);
    }
    presentTop();
    return openDialogs_.size();
}

std::size_t DialogsManager::removeDialog(const DialogEventData& data) {
    // This removes each entry of the dialog. With A, B and A again on the stack, closing A leaves
    // only B, which `presentTop` then shows.
    std::erase(openDialogs_, data.dialog);
    if (active()) {
        presentTop();
    } else {
        hearingBackKey_.disconnect();
        coinInfo_->setVisible(false);
        quadBackHide(data.dialogUseAnimation);
    }
    return openDialogs_.size();
}

void DialogsManager::presentTop() {
    ModalDialog& top = *openDialogs_.back();
    top.setVisible(true);

    // The balance becomes visible only if an entry was found, so `shop` is read below only when it
    // points at one.
    const auto* const shop = std::ranges::find(SHOP_DIALOGS, top.name(), &ShopDialog::name);
    coinInfo_->setVisible(shop != SHOP_DIALOGS.end());
    if (coinInfo_->visible()) {
        const Point place{kit_.viewport.totalLeft + COIN_INFO_X, kit_.viewport.totalTop + shop->coinInfoY};
        // The place is reckoned on the screen, so the layer's own position is taken off: at x 200
        // with the layer at 500, the balance is set to -300.
        coinInfo_->setPosition(place - position());
        coinInfo_->update();
    }
    coinInfoContainer_.bringToFront();
}

void DialogsManager::quadBackShow(const DialogEventData& data) {
    stopFades();
    quadBack_.setVisible(true);
    const double delay = data.dialogDelay;

    if (data.dialogUseAnimation) {
        // Only the rest of the fade is played, so the speed stays the same when a fade-out is
        // interrupted: from alpha 0 it takes 0.25 s, from 0.25 half of that.
        const double time = DIM_IN_TIME * (1 - quadBack_.alpha() / DIM_ALPHA);
        quadBack_.tween(time).alpha(DIM_ALPHA).delay(delay);
        // After a delay the balance fades in during the second half of the dimming. With a delay
        // of 1 s from clear, the screen dims from 1 to 1.25 s and the balance appears from 1.125
        // s.
        coinInfoContainer_.tween(time / 2).alpha(1).delay(delay > 0 ? delay + time / 2 : 0);
    } else if (delay > 0) {
        dimDelay_.after(delay * MS_PER_SECOND, [this] { setDimmed(true); });
    } else {
        setDimmed(true);
    }
}

void DialogsManager::quadBackHide(bool animated) {
    stopFades();
    if (!animated) {
        setDimmed(false);
        return;
    }
    // This too is scaled by what is left: from alpha 0.25 it takes 0.0625 s.
    const double time = DIM_OUT_TIME * quadBack_.alpha() / DIM_ALPHA;
    quadBack_.tween(time).alpha(0).onComplete([this] { setDimmed(false); });
    coinInfoContainer_.tween(time).alpha(0);
}

void DialogsManager::stopFades() {
    quadBack_.stopTweens();
    coinInfoContainer_.stopTweens();
    // Otherwise a dialog closed during its delay would still dim the screen afterwards.
    dimDelay_.cancel();
}

void DialogsManager::setDimmed(bool dimmed) {
    quadBack_.setVisible(dimmed);
    quadBack_.setAlpha(dimmed ? DIM_ALPHA : 0);
    coinInfoContainer_.setAlpha(dimmed ? 1 : 0);
}

} // namespace lumora
