#pragma once

#include "dialogs/modal_dialog.hpp"

namespace lumora {

/// Says that the game cannot go on. The player cannot close it.
class FatalErrorDialog : public ModalDialog {
public:
    explicit FatalErrorDialog(const UiKit& kit) : ModalDialog("FatalErrorDialog", kit) {}

    void show();
};

} // namespace lumora
