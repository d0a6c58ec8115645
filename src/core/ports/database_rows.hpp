#pragma once

#include "core/level_id.hpp"

#include <map>
#include <optional>
#include <string>

namespace lumora {

/// A player's row in the database, or the part of it that is to be written. A column that is missing, or
/// holds the wrong type, is absent here; an absent column is not written.
struct PlayerRow {
    /// Given by the server, and never written. Every row that the client hands out has one.
    std::string objectId;
    /// Empty for a player without a social account, and then never written.
    std::string fbId;
    std::optional<std::string> name;
    std::optional<std::string> avatar;
    std::optional<std::string> email;
    std::optional<std::string> firstName;
    std::optional<std::string> lastName;
    std::optional<int> ageRange;
    std::optional<std::string> gender;
    std::optional<std::string> advId;
    std::optional<std::string> os;
    std::optional<bool> isPaid;
    std::optional<bool> isCheater;
    /// Every coin ever received.
    std::optional<int> moneyInc;
    /// Every coin ever spent, as a negative number.
    std::optional<int> moneyDec;
    /// Best scores by main level, from 0 to `LAST_SCORED_LEVEL`.
    std::map<LevelId, int> scores;
    std::optional<LevelId> bestLevel;
    /// The operators' gift, whether they typed a number or a text. It may be negative.
    std::optional<int> extraDiamonds;

    static constexpr LevelId LAST_SCORED_LEVEL = LevelId{999};

    bool operator==(const PlayerRow&) const = default;
};

/// The two coin columns: totals in a reply, amounts to add in a request.
struct CoinTotals {
    int moneyInc = 0;
    int moneyDec = 0;

    bool operator==(const CoinTotals&) const = default;
};

/// Who a message says that it is from.
struct MessageSender {
    /// Empty for a sender without a social account.
    std::string fbId;
    std::string name;
    /// An avatar id without the prefix of default avatars.
    std::string url;

    bool operator==(const MessageSender&) const = default;
};

/// A message that waits for the player.
struct MessageRow {
    std::string objectId;
    /// The sender's row id; empty when the row names none.
    std::string fromPlayer;
    /// The message's kind, such as "MessageAskLives".
    std::string text;
    MessageSender from;
};

/// What the operators have set on the server. Addresses are as they typed them, and not yet checked.
struct ServerConfig {
    /// The mobile layer's own document (`config_android`), which only that layer reads.
    std::optional<std::string> mobileSettings;
    /// The addresses of the uploaded files.
    std::optional<std::string> levelsUrl;
    std::optional<std::string> configUrl;
    /// Addresses that replace the uploaded files unless they are empty.
    std::string levelsXmlUrl;
    std::string configXmlUrl;
};

} // namespace lumora
