/*
 * Builds a new page at each showing, with a row of pictures, one message and the button that hides
 * the dialog. The mode alone decides the wording, the extra failure picture and whether the
 * message is styled as a success or an error.
 */
#include "dialogs/friends/connection_dialog.hpp"

#include "dialogs/parts/dialog_page.hpp"

namespace lumora {
namespace {

using Notice = DialogPage::Notice;

// `show` uses the mode as an unchecked index into these, so their order must follow the `Mode`
// enum. `CONNECT_FB_FAILED` is 2, for example, and takes the third entry.
struct Wording {
    std::string_view titleWord;
    std::string_view messageId;
};

/// By mode.
constexpr std::array<Wording, 4> WORDINGS{{
    {"connected", strings::DIALOG_CONNECT_SUCCESS_TEXT},
    {"disconnected", strings::DIALOG_CONNECT_FB_DISCONNECT},
    {"failed", strings::DIALOG_CONNECT_FB_FAILED_TEXT},
    {"failed", strings::DIALOG_CONNECT_FAILED_TEXT},
}};

constexpr Point PHONE = Notice::PICTURE - Point{310, 0};
constexpr double PHONE_SCALE = 0.95;
constexpr Point NETWORK = Notice::PICTURE + Point{310, 0};

} // namespace

void ConnectionDialog::show(Mode mode) {
    const bool connected = mode == CONNECT_SUCCESS;
    DialogPage& page = newPage();
    kit().picture(page, assets::DIALOG_CONNECT_SUCCESS, PHONE, PHONE_SCALE);
    // Every other mode, a plain disconnection included, puts the failure picture at the same place
    // and scale as the first.
    if (!connected) {
        kit().picture(page, assets::DIALOG_CONNECT_FAILED, PHONE, PHONE_SCALE);
    }
    kit().picture(page, assets::DIALOG_CONNECT_ARROW, Notice::PICTURE);
    kit().picture(page, assets::MENU_BUTTON_CONNECT_ICON, NETWORK);
    page.addInfo(text(WORDINGS[mode].messageId), Notice::MESSAGE,
                 connected ? InfoView::TYPE_SUCCESS : InfoView::TYPE_ERROR);
    page.addContinueButton([this] { hide(); });
    ModalDialog::show(
        {text(strings::id(strings::DIALOG_CONNECT_TITLE, WORDINGS[mode].titleWord)), Notice::FRAME},
        {.hideButtonHide = true});
}

} // namespace lumora
