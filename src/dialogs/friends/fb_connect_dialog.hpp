#pragma once

#include "dialogs/friends/friends_events.hpp"
#include "dialogs/modal_dialog.hpp"

namespace lumora {

class ConfigStore;
class DialogStates;

/// Promises a prize for logging in to the social network, and records how far the player went.
class FbConnectDialog : public ModalDialog {
public:
    FbConnectDialog(const UiKit& kit, const ConfigStore& config, DialogStates& states)
        : ModalDialog("FbConnectDialog", kit), config_(config), states_(states) {}

    void show();

private:
    void beforeHide() override { dispatch(FbConnectDialogHide{}); }

    const ConfigStore& config_;
    DialogStates& states_;
};

} // namespace lumora
