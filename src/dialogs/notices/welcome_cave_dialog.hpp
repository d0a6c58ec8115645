#pragma once

#include "dialogs/modal_dialog.hpp"

namespace lumora {

/// Introduces the cave of bonus levels.
class WelcomeCaveDialog : public ModalDialog {
public:
    explicit WelcomeCaveDialog(const UiKit& kit) : ModalDialog("WelcomeCaveDialog", kit) {}

    void show();
};

} // namespace lumora
