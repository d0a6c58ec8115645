/*
 * Builds a sign from three layers around one centre, with a message and an "ok" button under it.
 * The caller's options go on to the shared `show`, so this notice can be delayed or shown without
 * animation.
 */
#include "dialogs/notices/no_ads_dialog.hpp"

#include "dialogs/parts/dialog_page.hpp"

namespace lumora {
namespace {

constexpr Size FRAME{1300, 1536};
constexpr Point SIGN{DialogPage::CENTRE_X, 150};
constexpr double SIGN_RADIUS = 175;
constexpr Size SIGN_WORD{330, 220};
constexpr TextStyle SIGN_STYLE{.size = 182, .colour = assets::UI_COLOR_YELLOWLIGHT, .wrap = false};
constexpr Rect MESSAGE = DialogPage::across(400, {1060, 500});
constexpr Point BUTTON{DialogPage::CENTRE_X, 1075};
constexpr ButtonLook BUTTON_LOOK{.width = 600};

} // namespace

void NoAdsDialog::show(const DialogShowOptions& options) {
    DialogPage& page = newPage();
    // Added first, since the bar and the word must lie in front of it.
    addDisc(page, SIGN, SIGN_RADIUS);
    kit().picture(page, assets::DIALOG_CONNECT_INTERNET_FAILED, SIGN);
    // In front of the sign's bar, which would hide most of so short a word.
    kit().label(page, text(strings::DIALOG_NOADS_ICON), centredOn(SIGN, SIGN_WORD), SIGN_STYLE);
    // The box begins at 400, below the disc, which ends at 150 + 175 = 325.
    page.addText(text(strings::DIALOG_NOADS_TEXT), MESSAGE).setTextSize(100);
    page.addButton("ok", strings::DIALOG_OK, BUTTON, BUTTON_LOOK, [this] { hide(); });
    ModalDialog::show({text(strings::DIALOG_NOADS_TITLE), FRAME}, options);
}

} // namespace lumora
