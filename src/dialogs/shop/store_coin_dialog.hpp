#pragma once

#include "dialogs/modal_dialog.hpp"
#include "dialogs/shop/shop_data.hpp"
#include "dialogs/shop/shop_events.hpp"

namespace lumora {

class Account;
enum class Ribbon;

/// The coin shop: the catalogue's first five packs, each with its price in money.
class StoreCoinDialog : public ModalDialog {
public:
    static constexpr int STORE_COIN_DIALOG_MAXPRODUCTS = 5;

    StoreCoinDialog(const UiKit& kit, const Account& account)
        : ModalDialog("StoreCoinDialog", kit), account_(account) {}

    void show(const StoreDialogData& data);

private:
    void addRow(DialogPage& page, int position, const Product& pack, Ribbon ribbon);

    const Account& account_;
};

} // namespace lumora
