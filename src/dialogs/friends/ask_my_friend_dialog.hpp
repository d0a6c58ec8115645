#pragma once

#include "dialogs/friends/friends_events.hpp"
#include "dialogs/friends/friends_sources.hpp"
#include "dialogs/modal_dialog.hpp"

namespace lumora {

class Assets;

/// The friend picker: to invite friends, ask them for lives, or send them help. With nobody to list, it
/// offers the social network's own invitation.
class AskMyFriendDialog : public ModalDialog {
public:
    AskMyFriendDialog(const UiKit& kit, const FriendsSources& sources, Assets& assets)
        : ModalDialog("AskMyFriendDialog", kit), sources_(sources), assets_(assets) {}

    /// Any type but `SendThanks`, which needs no picking.
    void show(FriendRequestType mode);

private:
    [[nodiscard]] std::vector<SocialFriend> candidates() const;
    // Each fills the page, and answers the dialog's height.
    double addPicker(DialogPage& page, std::vector<SocialFriend> friends);
    double addNobodyToAsk(DialogPage& page);
    double addNobodyToInvite(DialogPage& page);
    void addInviteButton(DialogPage& page, double height);
    void send(const std::vector<SocialFriend>& friends);
    [[nodiscard]] std::string info() const;
    void beforeHide() override;

    FriendsSources sources_;
    Assets& assets_;
    FriendRequestType mode_ = FriendRequestType::Invite;
    bool hideByUser_ = true;
};

} // namespace lumora
