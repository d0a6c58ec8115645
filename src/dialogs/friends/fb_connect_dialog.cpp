/*
 * Offers the configured prize beside a login button, and moves the stored `SocialTask` state along
 * as the player sees the offer and takes it.
 */
#include "dialogs/friends/fb_connect_dialog.hpp"

#include "core/config/config_store.hpp"
#include "core/record/dialog_states.hpp"
#include "dialogs/parts/dialog_page.hpp"

namespace lumora {
namespace {

constexpr Size FRAME{1300, 1510};
constexpr Rect MESSAGE = DialogPage::across(480, {1000, 410});
constexpr Point BUTTON{DialogPage::CENTRE_X, 1060};

} // namespace

void FbConnectDialog::show() {
    // Only a state of `NotShown` is replaced, so showing the offer again does not wipe out a
    // recorded `ClickConnect`.
    if (states_.dialogConnectFbState() == SocialTask::NotShown) {
        states_.setDialogConnectFbState(SocialTask::CreateDayTask);
    }
    const ConnectAward prize = config_->awardFacebookConnect;
    DialogPage& page = newPage();
    page.addProduct({prize.type, prize.quantity});
    page.addText(text(strings::DIALOG_FB_CONNECT_TEXT), MESSAGE);
    Button& button = addConnectButton(kit(), page, "login", strings::MENU_BUTTON_LOGIN, MAIN_BUTTON.width);
    button.setPosition(BUTTON);
    button.setScale(AGREE_BUTTON.scale);
    // The click is recorded before the dialog closes, so whoever hears the event finds the new
    // state.
    kit().onClick(button, [this] {
        states_.setDialogConnectFbState(SocialTask::ClickConnect);
        hideWith(FbConnectDialogConnectClick{});
    });
    ModalDialog::show({text(strings::DIALOG_FB_CONNECT_TITLE), FRAME});
    dispatch(FbConnectDialogShow{});
}

} // namespace lumora
