#pragma once

#include "dialogs/modal_dialog.hpp"

namespace lumora {

/// Bubbles from every closing of an error's notice; nothing answers.
struct ErrorDialogHide {
    static constexpr std::string_view NAME = "ErrorDialogHide";
};

/// Says why something that needs the network or the store cannot go ahead, or that progress cannot be kept.
class ErrorDialog : public ModalDialog {
public:
    /// The numbers complete the ids of the texts.
    enum Id {
        ERROR_INTERNET = 0,
        ERROR_FACEBOOK = 1,
        ERROR_STORE = 2,
        /// The disk is full, or cannot be written.
        ERROR_NOT_SAVED = 3,
        /// A damaged store was put aside, and the game began afresh.
        ERROR_SET_ASIDE = 4,
    };

    explicit ErrorDialog(const UiKit& kit) : ModalDialog("ErrorDialog", kit) {}

    void show(Id id);

private:
    void beforeHide() override { dispatch(ErrorDialogHide{}); }
};

} // namespace lumora
