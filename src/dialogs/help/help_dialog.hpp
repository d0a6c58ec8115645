#pragma once

#include "dialogs/modal_dialog.hpp"

namespace lumora {

class Assets;

/// The help pages' link to the privacy policy, which opens in the browser.
struct HelpDialogPrivacyPolicy {
    static constexpr std::string_view NAME = "HelpDialogPrivacyPolicy";
};

/// The help pages' button that writes to support, with the player's id.
struct HelpDialogContactSupport {
    static constexpr std::string_view NAME = "HelpDialogContactSupport";
};

/// The animated help pages, and the ways to the privacy policy and to support. The pages need the level's
/// pictures, so every showing runs a load of its own with the curtain unseen, whose events bubble as usual.
class HelpDialog : public ModalDialog {
public:
    HelpDialog(const UiKit& kit, Assets& assets) : ModalDialog("HelpDialog", kit), assets_(assets) {}

    /// Outside a level, the pictures are released at the closing.
    void show(bool inLevel);

private:
    void loadPages(DialogPage& page);
    void beforeHide() override;

    Assets& assets_;
    bool inLevel_ = false;
};

} // namespace lumora
