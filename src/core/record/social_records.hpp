#pragma once

#include "core/level_id.hpp"
#include "platform/clock.hpp"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace lumora {

/// Who the player is, to the social network or to the game.
struct SocialProfile {
    std::string fbId;
    std::string name;
    std::string firstName;
    std::string lastName;
    /// An avatar id.
    std::string url;
    int ageRange = 0;
    std::string gender;
    std::string email;

    bool operator==(const SocialProfile&) const = default;
};

struct SocialFriend {
    std::string name;
    /// Empty for a player without a social account.
    std::string fbId;
    /// An avatar id.
    std::string url;
    /// The friend's row in the database; empty when none was found.
    std::string objectId;
    LevelId levelMax = NO_LEVEL;
    std::map<LevelId, int> scores;

    bool operator==(const SocialFriend&) const = default;
};

/// A made-up rival, for levels that too few friends have played.
struct DefaultUser {
    std::string url;
    std::string name;
    int curLevScore = 0;
};

/// The kinds of message, as they travel between players. Another version of the game may send others.
inline constexpr std::string_view MESSAGE_ASK_LIVES = "MessageAskLives";
inline constexpr std::string_view MESSAGE_SEND_LIVES = "MessageSendLives";
inline constexpr std::string_view MESSAGE_ASK_MOVES = "MessageAskMoves";
inline constexpr std::string_view MESSAGE_SEND_MOVES = "MessageSendMoves";
inline constexpr std::string_view MESSAGE_ASK_BOSSLIVES = "MessageAskBosslives";
inline constexpr std::string_view MESSAGE_SEND_BOSSLIVES = "MessageSendBosslives";

struct FriendMessage {
    std::string objectId;
    /// The sender's row, to which an answer goes.
    std::string fromObjectId;
    std::string fromFbId;
    /// One of the `MESSAGE_` kinds.
    std::string text;
    std::string name;
    /// An avatar id.
    std::string url;

    bool operator==(const FriendMessage&) const = default;
};

/// Other players come in two groups: those without a social account, and friends from the network.
enum class FriendsType { Base, Social };

struct MessagesData {
    /// When it was last loaded; 0 when never.
    Instant timestamp = 0;
    /// How many came since the player last looked.
    int newCounter = 0;
    /// Oldest first.
    std::vector<FriendMessage> messages;

    bool operator==(const MessagesData&) const = default;
};

} // namespace lumora
