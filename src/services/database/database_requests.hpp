#pragma once

#include "core/ports/database_rows.hpp"
#include "services/database/database_query.hpp"
#include "services/database/event_rows.hpp"

#include <span>
#include <string>

/// Every request that the game makes of the database, in the words of the Parse REST API, version 1.
/// A row id that goes into a path must have passed `isPlainName`.
namespace lumora::requests {

using Ids = std::span<const std::string>;

[[nodiscard]] DatabaseRequest withRetries(DatabaseRequest request, int retries);

[[nodiscard]] DatabaseRequest fetchPlayer(const std::string& objectId);
[[nodiscard]] DatabaseRequest createPlayer(const PlayerRow& row);
[[nodiscard]] DatabaseRequest updatePlayer(const std::string& objectId, const PlayerRow& changes);
[[nodiscard]] DatabaseRequest incrementCoins(const std::string& objectId, CoinTotals amounts);
[[nodiscard]] DatabaseRequest findBySocialId(const std::string& fbId);
[[nodiscard]] DatabaseRequest findByAdvertisingId(const std::string& advId);

[[nodiscard]] DatabaseRequest findSocialFriends(Ids fbIds);
/// Players without a social account, other than this one.
[[nodiscard]] DatabaseRequest findBaseFriends(const std::string& ownId);

[[nodiscard]] DatabaseRequest sendMessages(const std::string& ownId, Ids recipients, const std::string& text,
                                           const MessageSender& from);
[[nodiscard]] DatabaseRequest findMessages(const std::string& ownId);
[[nodiscard]] DatabaseRequest deleteMessages(Ids messageIds);

[[nodiscard]] DatabaseRequest fetchConfig();
[[nodiscard]] DatabaseRequest createEventRow(const std::string& playerId, const EventRow& row);

} // namespace lumora::requests
