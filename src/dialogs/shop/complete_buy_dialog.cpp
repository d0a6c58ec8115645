/*
 * Turns a purchase's result into amounts, wording and sound, and then lays out a notice that grows
 * with the extras.
 */
#include "dialogs/shop/complete_buy_dialog.hpp"

#include "dialogs/parts/dialog_page.hpp"
#include "resources/catalogue/sound_names.hpp"
#include "resources/sound/sound_manager.hpp"

namespace lumora {

void CompleteBuyDialog::show(const PurchaseResultData& result) {
    using Notice = DialogPage::Notice;
    const bool failed = result.error == PurchaseError::Cancelled || result.error == PurchaseError::Failed;
    // These three outcomes have texts under their own numbers; any other result uses the texts
    // numbered 0.
    const int wording =
        failed || result.error == PurchaseError::FreeProduct ? static_cast<int>(result.error) : 0;
    const int received = failed ? 0 : result.value;
    // Ids above `PRODUCT_COIN` are shown, and reported on closing, as `PRODUCT_COIN` itself.
    buyID_ = std::min(result.id, PRODUCT_COIN);

    std::vector<ProductAmount> extras = result.productObject.value_or(Product{}).bonus;
    for (ProductAmount& extra : extras) {
        // When nothing was received, the extras stay visible with an amount of 0.
        extra.qty = received == 0 ? 0 : extra.qty;
    }

    DialogPage& page = newPage();
    const double drop = page.addProduct({buyID_, received}, extras);
    page.addInfo(text(strings::id(strings::BUY_COMPLETE_MESSAGE, wording)), Notice::MESSAGE.moved({0, drop}),
                 failed ? InfoView::TYPE_ERROR : InfoView::TYPE_SUCCESS);
    page.addContinueButton([this] { hide(); }, drop);
    if (!failed) {
        kit().sounds.soundPlay(assets::SOUND_DIALOG_COINSADD);
    }
    // A drop of 120 would make the frame 1426 + 120 = 1546 high.
    ModalDialog::show({text(strings::id(strings::BUY_COMPLETE_HEADER, wording)),
                       {DIALOG_WIDTH, Notice::FRAME.height + drop}});
}

} // namespace lumora
