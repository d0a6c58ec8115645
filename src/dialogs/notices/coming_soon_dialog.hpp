#pragma once

#include "dialogs/modal_dialog.hpp"

namespace lumora {

class Links;

/// Says that there are no further levels yet, and leads to the page where the game is rated.
class ComingSoonDialog : public ModalDialog {
public:
    ComingSoonDialog(const UiKit& kit, Links& links) : ModalDialog("ComingSoonDialog", kit), links_(links) {}

    void show();

private:
    Links& links_;
};

} // namespace lumora
