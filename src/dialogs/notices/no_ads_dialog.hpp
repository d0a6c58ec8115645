#pragma once

#include "dialogs/modal_dialog.hpp"

namespace lumora {

/// Says that any purchase turns the adverts off.
class NoAdsDialog : public ModalDialog {
public:
    explicit NoAdsDialog(const UiKit& kit) : ModalDialog("NoAdsDialog", kit) {}

    void show(const DialogShowOptions& options = {});
};

} // namespace lumora
