#pragma once

#include "dialogs/level/level_events.hpp"
#include "dialogs/modal_dialog.hpp"

namespace lumora {

class Boosters;
class StoreCatalogue;

/// Stands between a loss and its consequences, and offers to go on where the loss can be undone.
class LossWithBuyDialog : public ModalDialog {
public:
    static constexpr ProductId BOOST_CONTINUE = BOOSTER_CONTINUE_MOVES;

    LossWithBuyDialog(const UiKit& kit, const Boosters& stock, const StoreCatalogue& catalogue)
        : ModalDialog("LossWithBuyDialog", kit), stock_(stock), catalogue_(catalogue) {}

    void show(const rules::LossResult& result);
    /// Closes without giving up: the level goes on.
    void hideForced() { hideQuietly(); }

private:
    void addReason(DialogPage& page);
    void addOffer(DialogPage& page);
    void soundOpenPlay() override;
    void testerStep(int /*iteration*/) override { closeButtonClick(); }
    void beforeHide() override { dispatch(LossWithBuyDialogHide{result_}); }

    const Boosters& stock_;
    const StoreCatalogue& catalogue_;
    rules::LossResult result_;
};

} // namespace lumora
