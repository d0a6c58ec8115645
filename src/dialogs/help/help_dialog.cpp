#include "dialogs/help/help_dialog.hpp"

#include "dialogs/help/help_carousel.hpp"
#include "dialogs/parts/dialog_page.hpp"
#include "resources/assets.hpp"

namespace lumora {
namespace {

constexpr Size FRAME{1300, 1310};
constexpr Point PAGES{DialogPage::CENTRE_X, 335};
constexpr double BUTTONS_Y = 880;
constexpr ButtonLook LINK{.tint = assets::UI_COLOR_DIALOG_NO, .width = 860, .scale = 0.6};

/// A short load shows no spinner.
constexpr double SPINNER_DELAY = 0.75;
constexpr double SPINNER_ALPHA = 0.5;
constexpr double SPINNER_FADE_IN = 0.5;
/// Seconds, for a spinner that is fully faded in.
constexpr double SPINNER_FADE_OUT = 0.6;

} // namespace

void HelpDialog::show(bool inLevel) {
    inLevel_ = inLevel;
    DialogPage& page = newPage();
    // These lead out of the game, and make no sound.
    page.addSilentButton("privacy", strings::PRIVACY_POLICY, {DialogPage::LEFT_BUTTON_X, BUTTONS_Y}, LINK)
        .on<Button::Triggered>([this] { dispatch(HelpDialogPrivacyPolicy{}); });
    page.addSilentButton("support", strings::CONTACT_SUPPORT, {DialogPage::RIGHT_BUTTON_X, BUTTONS_Y}, LINK)
        .on<Button::Triggered>([this] { dispatch(HelpDialogContactSupport{}); });
    loadPages(page);
    ModalDialog::show({text(strings::DIALOG_HELP_TITLE), FRAME});
}

void HelpDialog::loadPages(DialogPage& page) {
    Node& waiting = page.add();
    addSpinner(kit(), waiting, PAGES);
    waiting.setAlpha(0);
    waiting.tween(SPINNER_FADE_IN).alpha(SPINNER_ALPHA).delay(SPINNER_DELAY);

    assets_.once<Assets::LoadingComplete>(page.lifetime(), [this, &page, &waiting] {
        page.add<HelpCarousel>(kit()).setPosition(PAGES);
        waiting.stopTweens();
        if (waiting.alpha() > 0) {
            waiting.tween(SPINNER_FADE_OUT * waiting.alpha()).alpha(0).onComplete([&waiting] {
                waiting.remove();
            });
        } else {
            waiting.remove();
        }
    });
    assets_.load(assets::ASSETS_LEVEL);
    // The loader gives the back key back only as it hides, and must do so even if this dialog has closed.
    assets_.loadStart({.fastStart = true, .autoHideLoader = true, .visibleFlag = false});
}

void HelpDialog::beforeHide() {
    if (!inLevel_) {
        assets_.unload(assets::ASSETS_LEVEL);
    }
}

} // namespace lumora
