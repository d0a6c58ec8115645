#pragma once

#include "dialogs/friends/friends_events.hpp"
#include "dialogs/modal_dialog.hpp"

namespace lumora {

class AvatarCarousel;
class AvatarManager;
class Button;
class DialogStates;
class WelcomeInputView;

/// Lets a player without a social account choose a name and an avatar. Both are kept between showings. Count
/// the showing after `show`, which picks its greeting by that count.
class WelcomeDialog : public ModalDialog {
public:
    WelcomeDialog(const UiKit& kit, const DialogStates& states, AvatarManager& avatars)
        : ModalDialog("WelcomeDialog", kit), states_(states), avatars_(avatars) {}

    void show();

private:
    void addNamePanel(DialogPage& page);
    void typingChanged(bool typing);
    void lift();
    void beforeHide() override;

    const DialogStates& states_;
    AvatarManager& avatars_;
    std::string typedName_;
    int avatar_ = 0;
    Handle<WelcomeInputView> input_;
    Handle<AvatarCarousel> carousel_;
    Handle<Button> accept_;
    Lifetime pendingLift_;
};

} // namespace lumora
