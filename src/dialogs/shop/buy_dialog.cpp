/*
 * Shows what is offered, with its price on the button. Accepting goes through `leaveWith`, which
 * skips `beforeHide`, so a purchase is not also reported as a dismissal.
 */
#include "dialogs/shop/buy_dialog.hpp"

#include "dialogs/parts/dialog_page.hpp"
#include "ui/kit/button_buy.hpp"

namespace lumora {

void BuyDialog::show(const BuyOfferData& offer) {
    using Notice = DialogPage::Notice;
    DialogPage& page = newPage();
    page.addProduct({offer.id, offer.value});
    page.addInfo(text(strings::id(strings::BUY_INFOPREFIX, offer.id)), Notice::MESSAGE);
    // The id is copied, as `offer` is a reference that may have ended by the time of the click.
    page.add<ButtonBuy>(kit(), std::to_string(offer.cost), MAIN_BUTTON.width,
                        [this, id = offer.id] { leaveWith(BuyDialogOkClick{id}); })
        .setPosition(Notice::BUTTON);
    ModalDialog::show({text(strings::id(strings::BUY_TITLEPREFIX, offer.id)), Notice::FRAME});
}

} // namespace lumora
