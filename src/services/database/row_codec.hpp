#pragma once

#include "core/ports/database_result.hpp"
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

// A number that is there but is no whole number in its range (a text, null, a fraction, an object, a total
// received below 0 or a total spent above it) makes the reply unreadable: a `Database` error, never an
// absent value or 0.

[[nodiscard]] DatabaseResult<PlayerRow> readPlayer(const nlohmann::json& row);
/// Nothing unless both totals are there and readable; the reply of an increment is not refused for that,
/// since the server has counted it all the same.
[[nodiscard]] std::optional<CoinTotals> readCoinTotals(const nlohmann::json& reply);
/// 0 for a total that the row lacks.
[[nodiscard]] DatabaseResult<CoinTotals> readStoredTotals(const nlohmann::json& row);
[[nodiscard]] ServerConfig readServerConfig(const nlohmann::json& reply);

// These read the results of a query.
[[nodiscard]] DatabaseResult<std::optional<PlayerRow>> readFirstPlayer(const nlohmann::json& reply);
/// Without the rows whose scores cannot be read.
[[nodiscard]] std::vector<FriendRow> readFriends(const nlohmann::json& reply);
[[nodiscard]] std::vector<MessageRow> readMessages(const nlohmann::json& reply);

/// Without the white space and the vertical bars at both ends.
[[nodiscard]] std::string trimString(std::string_view text);

} // namespace lumora
