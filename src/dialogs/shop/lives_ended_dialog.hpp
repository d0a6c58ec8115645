#pragma once

#include "dialogs/modal_dialog.hpp"
#include "dialogs/shop/shop_data.hpp"
#include "dialogs/shop/shop_events.hpp"

namespace lumora {

class FrameTextBig;
class Lives;

/// Minutes and seconds, such as "07:05"; hours are left out.
[[nodiscard]] std::string lifeCountdown(Millis left);

/// Counts down to the next life, and offers to buy or ask for more. It closes by itself once a life is back,
/// which may be within `show`.
class LivesEndedDialog : public ModalDialog {
public:
    LivesEndedDialog(const UiKit& kit, Lives& lives) : ModalDialog("LivesEndedDialog", kit), lives_(lives) {}

    void show(const BuyOfferData& offer);

private:
    void setStateHeart();

    Lives& lives_;
    Handle<FrameTextBig> countdown_;
};

} // namespace lumora
