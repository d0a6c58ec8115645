#pragma once

#include "core/record/social_records.hpp"

#include <string>
#include <vector>

namespace lumora {

enum class FriendRequestType { Invite, AskLives, SendLives, SendMoves, SendBossMoves, SendThanks };

/// Where a request goes: to a chosen friend, or back to the sender of a message.
struct RequestRecipient {
    RequestRecipient(const SocialFriend& chosen) : objectId(chosen.objectId), fbId(chosen.fbId) {}
    RequestRecipient(const FriendMessage& answered)
        : objectId(answered.fromObjectId), fbId(answered.fromFbId) {}

    /// The row in the database and the social id; either may be empty.
    std::string objectId;
    std::string fbId;
};

/// `FriendRequestData{FriendRequestType::SendLives, {list.begin(), list.end()}}` takes either kind of list.
struct FriendRequestData {
    FriendRequestType type = FriendRequestType::Invite;
    std::vector<RequestRecipient> friends;
};

} // namespace lumora
