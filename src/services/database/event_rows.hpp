#pragma once

#include "core/ports/analytics.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace lumora {

/// How a level ended: a row of "Victories" or of "Failures".
struct LevelResultRow {
    bool won = false;
    /// Negative for a bonus level.
    int levelNum = 0;
    int levelVersion = 0;
    int score = 0;
    int stars = 0;
    /// Towards the star thresholds, in percent.
    int progress = 0;
    int continues = 0;
    /// Boosters used in the level.
    int powerup = 0;
};

/// An "ERROR" or "WARNING" event with the versions that it came from: a row of "Errors".
struct ErrorRow {
    AnalyticsEvent event;
    std::string os;
    std::string appVersion;
    std::uint32_t configVersion = 0;
    std::uint32_t productsVersion = 0;
    std::uint32_t levelsVersion = 0;
};

/// A row of "IAPs" when it was paid with money, else of "ItemsPurchased".
struct PurchaseRow {
    bool paidWithMoney = false;
    /// Absent on the map.
    std::optional<int> levelNum;
    int maxDoneLevel = 0;
    std::string location;
    std::string product;
    /// The coins that money added, or those that an item left.
    int gold = 0;
};

/// A row of "Devices".
struct DeviceRow {
    std::optional<std::string> name;
    std::optional<std::string> os;
    std::optional<std::string> uniqueId;
};

using EventRow = std::variant<LevelResultRow, ErrorRow, PurchaseRow, DeviceRow>;

} // namespace lumora
