#pragma once

#include "core/ports/database_rows.hpp"
#include "services/database/event_rows.hpp"
#include "services/database/friend_row.hpp"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string_view>
#include <vector>

// Rows to and from JSON. Operators and other players write these rows, so any column may be missing or of
// another type.

namespace lumora {

[[nodiscard]] nlohmann::json playerColumns(const PlayerRow& row);
[[nodiscard]] nlohmann::json eventColumns(const EventRow& row);
[[nodiscard]] std::string_view eventClass(const EventRow& row);

[[nodiscard]] PlayerRow readPlayer(const nlohmann::json& row);
/// Nothing unless both totals are there.
[[nodiscard]] std::optional<CoinTotals> readCoinTotals(const nlohmann::json& reply);
[[nodiscard]] ServerConfig readServerConfig(const nlohmann::json& reply);

// These read the results of a query.
[[nodiscard]] std::optional<PlayerRow> readFirstPlayer(const nlohmann::json& reply);
[[nodiscard]] std::vector<FriendRow> readFriends(const nlohmann::json& reply);
[[nodiscard]] std::vector<MessageRow> readMessages(const nlohmann::json& reply);

/// Without the white space and the vertical bars at both ends.
[[nodiscard]] std::string trimString(std::string_view text);

} // namespace lumora
