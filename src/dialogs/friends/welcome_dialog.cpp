/*
 * Asks for a name and an avatar and sends both when the player accepts. Each showing builds new
 * widgets from `typedName_` and `avatar_`, and `beforeHide` copies the widgets' values back for
 * the next one. While the player types, the dialog waits and then moves up, and the accept button
 * is disabled until that move or the end of typing.
 */
#include "dialogs/friends/welcome_dialog.hpp"

#include "core/record/dialog_states.hpp"
#include "dialogs/friends/avatar_carousel.hpp"
#include "dialogs/friends/welcome_input_view.hpp"
#include "dialogs/parts/dialog_page.hpp"
#include "platform/scheduler.hpp"

namespace lumora {
namespace {

constexpr Size FRAME{1300, 1510};
constexpr Point HERO{270, 280};
constexpr Rect GREETING{540, -20, 630, 510};
constexpr Rect NAME_PANEL = DialogPage::across(570, {1060, 290});
constexpr Point CAROUSEL{340, 712};
constexpr Rect NAME_WELL{575, 632, 540, 168};
constexpr Point ACCEPT{DialogPage::CENTRE_X, 1050};

/// Time for an on-screen keyboard to come up, before the dialog moves out of its way.
constexpr Millis LIFT_DELAY = 1500;
constexpr double LIFTED_TOP_MARGIN = 40;

} // namespace

void WelcomeDialog::show() {
    const int lastGreeting = strings::DIALOG_WELCOME_TEXTS.size() - 1;
    // With three greetings, counts 0, 1 and 2 each pick their own, and a count of 5 picks the
    // last.
    const int greeting = std::clamp(states_.dialogWelcomeStateValue(), 0, lastGreeting);
    // Cancels a lift still waiting from an earlier showing.
    pendingLift_.renew();

    DialogPage& page = newPage();
    page.addText(text(strings::DIALOG_WELCOME_TEXTS[greeting]), GREETING);
    page.addHero(assets::DIALOG_STAR_HEROES_ANIM, HERO, 1);
    addNamePanel(page);
    accept_ = page.addButton("accept", strings::DIALOG_WELCOME_BUTTON, ACCEPT, AGREE_BUTTON, [this] {
        hideWith(WelcomeDialogAccept{input_->trimmedText(), std::to_string(carousel_->shown())});
    });
    // Keeps the button from fading while typing disables it.
    accept_->setDisabledAlpha(1);
    ModalDialog::show({text(strings::DIALOG_WELCOME_TITLE), FRAME});
}

void WelcomeDialog::addNamePanel(DialogPage& page) {
    page.addInfo("", NAME_PANEL);
    carousel_ = page.add<AvatarCarousel>(kit(), avatars_, avatar_);
    carousel_->setPosition(CAROUSEL);

    kit().panel(page, assets::SELECT_BACK, assets::SELECT_BACK_BACKRECT, NAME_WELL);
    const Rect field = NAME_WELL.grown(-24);
    input_ = page.add<WelcomeInputView>(kit(), field.size(), typedName_);
    input_->setPosition(field.topLeft());
    input_->typingChanged.connect(page.lifetime(), [this](bool typing) { typingChanged(typing); });
}

void WelcomeDialog::typingChanged(bool typing) {
    accept_->setEnabled(!typing);
    // Each change of typing cancels the waiting lift, so typing that ends within the delay leaves
    // the dialog where it is.
    pendingLift_.renew();
    if (typing) {
        kit().scheduler.after(pendingLift_, LIFT_DELAY, [this] { lift(); });
    }
}

void WelcomeDialog::lift() {
    // Brings the top of a centred frame to the margin: at a total height of 2310 it lies at 400,
    // and the offset is 40 - 400 = -360.
    setY(LIFTED_TOP_MARGIN - (kit().viewport.totalHeight - FRAME.height) / 2);
    accept_->setEnabled(true);
}

void WelcomeDialog::beforeHide() {
    // Focus goes first, so that the name is read once typing is over.
    input_->dropFocus();
    typedName_ = input_->trimmedText();
    avatar_ = carousel_->shown();
}

} // namespace lumora
