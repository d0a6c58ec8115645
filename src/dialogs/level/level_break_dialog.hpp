#pragma once

#include "dialogs/level/level_events.hpp"
#include "dialogs/modal_dialog.hpp"

namespace lumora {

/// Asks whether to leave a running level, at the cost of a life.
class LevelBreakDialog : public ModalDialog {
public:
    explicit LevelBreakDialog(const UiKit& kit) : ModalDialog("LevelBreakDialog", kit) {}

    void show();
};

} // namespace lumora
