/*
 * Shows the dialog for a player who has run out of lives. `show` builds a fresh page, ties a
 * one-second timer to it and opens the dialog; each tick goes through `setStateHeart`, which reads
 * the present state of the lives and either rewrites the countdown or closes the dialog.
 * `countdown_` must point into the new page before `setStateHeart` first runs.
 */
#include "dialogs/shop/lives_ended_dialog.hpp"

#include "core/record/lives.hpp"
#include "dialogs/parts/dialog_page.hpp"
#include "platform/scheduler.hpp"
#include "services/store/purchase_location.hpp"
#include "ui/kit/button_buy.hpp"

namespace lumora {
namespace {

constexpr Size FRAME{1300, 1550};
constexpr Point HERO{DialogPage::CENTRE_X, 185};
constexpr double HERO_SCALE = 0.9;
constexpr Point HEART{980, 130};
constexpr Rect MESSAGE = DialogPage::across(390, {1050, 300});
constexpr Point BUY{DialogPage::CENTRE_X, 850};
constexpr Point ASK{DialogPage::CENTRE_X, 1090};
constexpr ButtonLook ASK_LOOK{.tint = assets::UI_COLOR_DIALOG_NO, .width = 1200, .scale = 0.8};

std::string twoDigits(Millis number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

} // namespace

std::string lifeCountdown(Millis left) {
    // Each remainder drops the larger unit before the division: 3,725,000 ms leaves 125,000 past
    // the hour, so 2 minutes, and 5,000 past the minute, so "02:05".
    return twoDigits(left % MS_PER_HOUR / MS_PER_MINUTE) + ":" +
           twoDigits(left % MS_PER_MINUTE / MS_PER_SECOND);
}

void LivesEndedDialog::show(const BuyOfferData& offer) {
    DialogPage& page = newPage();
    countdown_ = page.addText("", MESSAGE);
    page.addHero(assets::DIALOG_LOSS_HEROES_ANIM, HERO, HERO_SCALE);
    page.addHeart("0", HEART);
    const auto buy = [this, id = offer.id] {
        hideWith(LivesEndedDialogBuyClick{id, std::string(PURCHASE_LOCATION_MAP)});
    };
    page.add<ButtonBuy>(kit(), std::to_string(offer.cost), ASK_LOOK.width, buy,
                        text(strings::DIALOG_NOLIVES_BUY))
        .setPosition(BUY);
    page.addButton("ask", strings::DIALOG_NOLIVES_ASKFB, ASK, ASK_LOOK,
                   [this] { hideWith(LivesEndedDialogFbClick{}); });
    kit().scheduler.every(page.lifetime(), MS_PER_SECOND, [this] { setStateHeart(); });

    ModalDialog::show({text(strings::DIALOG_NOLIVES_TITLE), FRAME});
    // Fills in the text at once instead of a second later. It must follow the opening, because it
    // may close the dialog.
    setStateHeart();
}

void LivesEndedDialog::setStateHeart() {
    const LivesState state = lives_.state();
    if (state.heart > 0) {
        hideWith(LivesEndedDialogLivesAdded{});
    } else if (state.time > 0) {
        countdown_->setText(text(strings::id(strings::DIALOG_NOLIVES_TEXTPREFIX, 1)) + "\n" +
                            text(strings::id(strings::DIALOG_NOLIVES_TEXTPREFIX, 2)) + " " +
                            lifeCountdown(state.time));
    } else {
        // Neither a life nor a wait for one: the dialog closes without telling of an added life.
        hide();
    }
}

} // namespace lumora
