#pragma once

#include "dialogs/modal_dialog.hpp"
#include "dialogs/shop/shop_data.hpp"
#include "dialogs/shop/shop_events.hpp"

namespace lumora {

class OfferClock;
struct OfferTerms;

/// One product at a discount: the running sale, or a special offer that runs out.
class SalePromotionsDialog : public ModalDialog {
public:
    SalePromotionsDialog(const UiKit& kit, const OfferClock& offerClock, const WallClock& clock)
        : ModalDialog("SalePromotionsDialog", kit), offerClock_(offerClock), clock_(clock) {}

    /// False, with nothing opened, when the offer has expired: the button that led here is out of date.
    [[nodiscard]] bool show(const StoreDialogData& data);

private:
    void show(const OfferTerms& offer, OfferMode mode);
    /// Answers where the message ends.
    double addMessage(DialogPage& page, const OfferTerms& offer, double top);
    void beforeHide() override { dispatch(SalePromotionsDialogHide{mode_}); }

    const OfferClock& offerClock_;
    const WallClock& clock_;
    OfferMode mode_ = OfferMode::Undefined;
};

} // namespace lumora
