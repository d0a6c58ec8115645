#pragma once

#include "core/record/social_records.hpp"
#include "services/social/friend_request_data.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace lumora {

// What bubbles up from the dialogs about friends and the player's account.

/// The ticked friends, in the list's order.
struct AskMyFriendDialogAskSelectFriend : FriendRequestData {
    static constexpr std::string_view NAME = "AskMyFriendDialogAskSelectFriend";
};

/// There was nobody to list: the social network's own invitation is wanted.
struct AskMyFriendDialogAskInviteFriend {
    static constexpr std::string_view NAME = "AskMyFriendDialogAskInviteFriend";
};

/// Bubbles from every showing of the friends list. Nothing answers: the dialog stack hears `ModalDialogShow`.
struct AskMyFriendDialogShow {
    static constexpr std::string_view NAME = "AskMyFriendDialogShow";
};

/// Bubbles from every closing of the friends list, after a request too; nothing answers.
struct AskMyFriendDialogHide {
    static constexpr std::string_view NAME = "AskMyFriendDialogHide";
};

/// A row of requests is to be answered, or one of gifts applied. `type` is their `MESSAGE_` kind; they have
/// left the inbox.
struct MessagesDialogUseMessage {
    static constexpr std::string_view NAME = "MessagesDialogUseMessage";
    std::string type;
    std::vector<FriendMessage> friends;
};

/// Requests cannot be answered offline: their row stays, and the player should be told why.
struct MessagesDialogOffline {
    static constexpr std::string_view NAME = "MessagesDialogOffline";
};

/// The inbox's prompt to log in to the social network has been tapped.
struct MessagesDialogConnectClick {
    static constexpr std::string_view NAME = "MessagesDialogConnectClick";
};

/// Bubbles from every showing of the inbox; nothing answers.
struct MessagesDialogShow {
    static constexpr std::string_view NAME = "MessagesDialogShow";
};

/// Bubbles from every closing of the inbox; nothing answers.
struct MessagesDialogHide {
    static constexpr std::string_view NAME = "MessagesDialogHide";
};

/// The news of a login, or of its failure, has closed: the moment for the prize of linking an account.
struct ConnectionDialogHide {
    static constexpr std::string_view NAME = "ConnectionDialogHide";
};

/// The offer to link an account to the social network has been taken; it closes with this.
struct FbConnectDialogConnectClick {
    static constexpr std::string_view NAME = "FbConnectDialogConnectClick";
};

/// Bubbles from every showing of the offer to link an account; nothing answers.
struct FbConnectDialogShow {
    static constexpr std::string_view NAME = "FbConnectDialogShow";
};

/// Bubbles from every closing of the offer to link an account, taken or not; nothing answers.
struct FbConnectDialogHide {
    static constexpr std::string_view NAME = "FbConnectDialogHide";
};

/// The name is trimmed, and may be empty; the avatar is the number of a built-in one.
struct WelcomeDialogAccept {
    static constexpr std::string_view NAME = "WelcomeDialogAccept";
    std::string name;
    std::string avatar;
};

} // namespace lumora
