#pragma once

#include "dialogs/level/level_events.hpp"
#include "dialogs/modal_dialog.hpp"
#include "ui/options/options_events.hpp"

namespace lumora {

class Preferences;

/// The pause window of a level. It shows the player's switches, and leaves storing them to its listener.
class OptionsDialog : public ModalDialog {
public:
    OptionsDialog(const UiKit& kit, const Preferences& preferences)
        : ModalDialog("OptionsDialog", kit), preferences_(preferences) {}

    void show(const DialogShowOptions& options = {});

private:
    void addRoundButtons(DialogPage& page);
    void beforeHide() override { dispatch(OptionsDialogHide{}); }

    const Preferences& preferences_;
};

} // namespace lumora
