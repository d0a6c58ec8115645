/*
 * Tells why a level was lost and, if the reason allows, offers to continue with a booster. The
 * stock is read once while the page is built, and fixes both the look of the offer and the mode it
 * sends. Accepting only dispatches an event and leaves the dialog open, so the receiver must close
 * it with hideForced().
 */
#include "dialogs/level/loss_with_buy_dialog.hpp"

#include "core/record/boosters.hpp"
#include "dialogs/level/level_texts.hpp"
#include "dialogs/parts/dialog_page.hpp"
#include "resources/catalogue/sound_names.hpp"
#include "resources/sound/sound_manager.hpp"
#include "services/store/store_catalogue.hpp"
#include "ui/boosters/digital_boost_int.hpp"

namespace lumora {
namespace {

constexpr Size FRAME{1300, 890};
constexpr double OPEN_DELAY = 0.5;
constexpr Rect REASON = DialogPage::across(-50, {1030, 320});
constexpr Point BUTTON{DialogPage::CENTRE_X, 440};
constexpr ButtonLook OFFER{.width = 1100};
constexpr ButtonLook GIVE_UP{.tint = assets::UI_COLOR_DIALOG_NO, .width = 750};

// On the offer button's face.
constexpr Point BOOSTER{130, 116};
constexpr double BOOSTER_SCALE = 0.8;
constexpr double BOOSTER_BACK_RADIUS = 128;
constexpr double UNOWNED_ALPHA = 0.5;
constexpr Point BADGE{240, 216};
constexpr double BADGE_SCALE = 1.5;
constexpr Rect CAPTION{320, 36, 700, 180};
constexpr TextStyle CAPTION_STYLE{.size = 150, .wrap = false};
constexpr double COIN_SCALE = 0.6;
constexpr double GAP_BEFORE_COIN = 30;
constexpr double GAP_AFTER_COIN = 10;

// Sets caption, coin and price in a row, then centres and shrinks them as one.
void addPriceLine(const UiKit& kit, Node& face, std::string_view caption, int price) {
    Node& line = face.add();
    const double left = kit.snugLabel(line, caption, CAPTION.height, CAPTION_STYLE).width() + GAP_BEFORE_COIN;
    Image& coin = kit.picture(line, assets::boosterIcon(PRODUCT_COIN), {}, COIN_SCALE);
    // The coin is placed by its middle, hence the half width. With left at 400 and a coin 100
    // wide, it sits at 450 and the price starts at 510.
    coin.setPosition(left + coin.width() / 2, CAPTION.height / 2);
    kit.snugLabel(line, std::to_string(price), CAPTION.height, {.size = 160})
        .setX(left + coin.width() + GAP_AFTER_COIN);
    // The pivot depends on the width of the line, so it is centred only after all three parts are
    // in.
    line.centrePivot();
    line.setPosition(CAPTION.centre());
    line.setScale(std::min(1.0, CAPTION.width / line.width()));
}

} // namespace

void LossWithBuyDialog::show(const rules::LossResult& result) {
    // Stored first, because addReason() reads it below and beforeHide() sends it at the closing.
    result_ = result;
    const bool offered = rules::allowsContinue(result.reason);
    DialogPage& page = newPage();
    addReason(page);
    if (offered) {
        addOffer(page);
    } else {
        page.addButton("next", strings::DIALOG_NEXT, BUTTON, GIVE_UP, [this] { startClosing(); });
    }
    ModalDialog::show({levelTitle(kit().local, result.levelId), FRAME}, {.sound = true, .delay = OPEN_DELAY});
    dispatch(LossWithBuyDialogShow{offered ? BOOST_CONTINUE : ProductId{-1}});
}

void LossWithBuyDialog::addReason(DialogPage& page) {
    // The number of the reason completes the string id, so the values of LossReason must stay in
    // step with the texts.
    const std::string reason =
        text(strings::id(strings::DIALOG_LOSSWITHBUY_TITLEPREFIX, static_cast<int>(result_.reason)));
    // When no moves are possible the reason is the whole message. Otherwise it becomes the title
    // over what is left of the task.
    if (result_.reason == rules::LossReason::PossibleMovesEnd) {
        page.addText(reason, REASON).setTextSize(90);
    } else {
        page.addText(remainderText(kit().local, result_.task, result_.taskDelta), REASON, reason)
            .setTitleSize(110);
    }
}

void LossWithBuyDialog::addOffer(DialogPage& page) {
    // A negative count is treated as none, so the badge does not show less than 0.
    const int owned = std::max(stock_.getBustersField(BOOST_CONTINUE), 0);
    Button& button = kit().textButton(page, "continue", "", OFFER.width, OFFER.tint);
    button.setPosition(BUTTON);
    button.setScale(OFFER.scale);
    // The count is captured by value, so a click does what the button showed even if the stock has
    // changed since.
    kit().onClick(button, [this, owned] {
        dispatch(LossWithBuyDialogAgreesBuy{BOOST_CONTINUE,
                                            owned > 0 ? ContinueMode::UseOwned : ContinueMode::Buy});
    });

    Node& face = button.face();
    // The faded booster would otherwise take the button's green.
    addDisc(face, BOOSTER, BOOSTER_BACK_RADIUS);
    kit()
        .picture(face, assets::boosterIcon(BOOST_CONTINUE), BOOSTER, BOOSTER_SCALE)
        .setAlpha(owned > 0 ? 1 : UNOWNED_ALPHA);
    auto& badge = face.add<DigitalBoostInt>(kit(), std::to_string(owned), true);
    badge.setPosition(BADGE);
    badge.setScale(BADGE_SCALE);
    if (owned > 0) {
        kit().label(face, text(strings::DIALOG_BUTTON_PLAY_NEXT_CONTINUE), CAPTION, CAPTION_STYLE);
    } else {
        // The price is looked up only here, when there is no booster to use.
        addPriceLine(kit(), face, text(strings::DIALOG_BUTTON_PLAY_NEXT_BUY),
                     catalogue_.getStorePrice(BOOST_CONTINUE));
    }
}

void LossWithBuyDialog::soundOpenPlay() {
    // Played in addition to the usual opening sound, which the base class still adds.
    kit().sounds.soundPlay(assets::SOUND_LEVEL_PRELOSS);
    ModalDialog::soundOpenPlay();
}

} // namespace lumora
