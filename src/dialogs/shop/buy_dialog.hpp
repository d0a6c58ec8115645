#pragma once

#include "dialogs/modal_dialog.hpp"
#include "dialogs/shop/shop_data.hpp"
#include "dialogs/shop/shop_events.hpp"

namespace lumora {

/// Offers a booster or the refill of lives for coins.
class BuyDialog : public ModalDialog {
public:
    explicit BuyDialog(const UiKit& kit) : ModalDialog("BuyDialog", kit) {}

    void show(const BuyOfferData& offer);

private:
    void beforeHide() override { dispatch(BuyDialogDismiss{}); }
};

} // namespace lumora
