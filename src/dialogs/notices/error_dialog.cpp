/*
 * Builds the common notice page for an error, whose number picks the picture and completes the ids
 * of both title and message. A new error therefore needs texts under its number.
 */
#include "dialogs/notices/error_dialog.hpp"

#include "dialogs/parts/dialog_page.hpp"

namespace lumora {
namespace {

using Notice = DialogPage::Notice;

constexpr Rgb GLOBE_TINT = 0xFFF4DC;
constexpr double PICTURE_SCALE = 1.15;

} // namespace

void ErrorDialog::show(Id id) {
    DialogPage& page = newPage();
    if (id == ERROR_NOT_SAVED || id == ERROR_SET_ASIDE) {
        kit().picture(page, assets::DIALOG_SAVE_TROUBLE, Notice::PICTURE, PICTURE_SCALE);
    } else {
        // The sign of failure is added second at the same place and scale, so it lies over the
        // tinted globe.
        kit().picture(page, assets::DIALOG_CONNECT, Notice::PICTURE, PICTURE_SCALE).setTint(GLOBE_TINT);
        kit().picture(page, assets::DIALOG_CONNECT_INTERNET_FAILED, Notice::PICTURE, PICTURE_SCALE);
    }
    page.addInfo(text(strings::id(strings::ERROR_INFOPREFIX, id)), Notice::MESSAGE, InfoView::TYPE_ERROR);
    page.addContinueButton([this] { hide(); });
    ModalDialog::show({text(strings::id(strings::ERROR_TITLEPREFIX, id)), Notice::FRAME});
}

} // namespace lumora
