#pragma once

#include "dialogs/modal_dialog.hpp"
#include "dialogs/shop/shop_data.hpp"
#include "dialogs/shop/shop_events.hpp"

namespace lumora {

class Account;
class OfferClock;

/// The whole screen as one list of offers: those that run out, the sale, and those that stay.
class SpecialOffersDialog : public ModalDialog {
public:
    SpecialOffersDialog(const UiKit& kit, const Account& account, const OfferClock& offerClock,
                        const WallClock& clock)
        : ModalDialog("SpecialOffersDialog", kit),
          account_(account),
          offerClock_(offerClock),
          clock_(clock) {}

    void show(const StoreDialogData& data);

private:
    const Account& account_;
    const OfferClock& offerClock_;
    const WallClock& clock_;
};

} // namespace lumora
