#pragma once

#include "dialogs/modal_dialog.hpp"

namespace lumora {

struct ErrorDialogHide {
    static constexpr std::string_view NAME = "ErrorDialogHide";
};

/// Says why something that needs the network or the store cannot go ahead.
class ErrorDialog : public ModalDialog {
public:
    /// The numbers complete the ids of the texts.
    enum Id { ERROR_INTERNET = 0, ERROR_FACEBOOK = 1, ERROR_STORE = 2 };

    explicit ErrorDialog(const UiKit& kit) : ModalDialog("ErrorDialog", kit) {}

    void show(Id id);

private:
    void beforeHide() override { dispatch(ErrorDialogHide{}); }
};

} // namespace lumora
