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

struct AskMyFriendDialogShow {
    static constexpr std::string_view NAME = "AskMyFriendDialogShow";
};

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

struct MessagesDialogConnectClick {
    static constexpr std::string_view NAME = "MessagesDialogConnectClick";
};

struct MessagesDialogShow {
    static constexpr std::string_view NAME = "MessagesDialogShow";
};

struct MessagesDialogHide {
    static constexpr std::string_view NAME = "MessagesDialogHide";
};

struct ConnectionDialogHide {
    static constexpr std::string_view NAME = "ConnectionDialogHide";
};

struct FbConnectDialogConnectClick {
    static constexpr std::string_view NAME = "FbConnectDialogConnectClick";
};

struct FbConnectDialogShow {
    static constexpr std::string_view NAME = "FbConnectDialogShow";
};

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
