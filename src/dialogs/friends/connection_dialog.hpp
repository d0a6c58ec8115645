#pragma once

#include "dialogs/friends/friends_events.hpp"
#include "dialogs/modal_dialog.hpp"

namespace lumora {

/// Tells how a login or a logout ended. Only its one button closes it.
class ConnectionDialog : public ModalDialog {
public:
    enum Mode { CONNECT_SUCCESS, CONNECT_FB_DISCONNECTED, CONNECT_FB_FAILED, CONNECT_INTERNET_FAILED };

    explicit ConnectionDialog(const UiKit& kit) : ModalDialog("ConnectionDialog", kit) {}

    void show(Mode mode);

private:
    void beforeHide() override { dispatch(ConnectionDialogHide{}); }
};

} // namespace lumora
