/*
 * Shows a gift with its own message. The button reports the taking before the dialog closes; the
 * close button sends no such event.
 */
#include "dialogs/shop/free_bonus_dialog.hpp"

#include "core/record/shared_user_data.hpp"
#include "dialogs/parts/dialog_page.hpp"

namespace lumora {
namespace {

using Notice = DialogPage::Notice;

constexpr Size FRAME{1300, 1420};
constexpr ButtonLook GET_LOOK{.width = 980, .scale = 0.8};

} // namespace

void FreeBonusDialog::show(const FreeBonusData& gift) {
    DialogPage& page = newPage();
    page.addProduct({gift.productLocalId, gift.quantity});
    page.addText(gift.message, Notice::MESSAGE);
    // The event is put together now and kept by the listener, since `gift` may be gone when the
    // button is pressed.
    page.addButton(
        "get", strings::FREE_BONUS_BUTTON, Notice::BUTTON, GET_LOOK,
        [this, get = FreeBonusDialogGet{{gift.productLocalId, gift.quantity, gift.type}}] { hideWith(get); });
    ModalDialog::show({text(strings::FREE_BONUS_TITLE), FRAME});
}

} // namespace lumora
