#pragma once

#include "dialogs/modal_dialog.hpp"
#include "dialogs/shop/shop_events.hpp"
#include "services/store/store_events.hpp"

namespace lumora {

/// Tells how a purchase ended, and what it brought.
class CompleteBuyDialog : public ModalDialog {
public:
    explicit CompleteBuyDialog(const UiKit& kit) : ModalDialog("CompleteBuyDialog", kit) {}

    void show(const PurchaseResultData& result);

private:
    void beforeHide() override { dispatch(CompleteBuyDialogHide{buyID_}); }

    ProductId buyID_;
};

} // namespace lumora
