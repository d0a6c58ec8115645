#pragma once

#include "core/level_id.hpp"
#include "levels/level_data.hpp"

#include <array>
#include <cstdint>

namespace lumora::rules {

/// What the daily tasks and the analytics want to know of a play. An undo takes none of it back.
struct StatsData {
    /// The level had never been won before this play.
    bool winFirst = false;
    /// Gems removed, by colour.
    std::array<int, 8> colors{};
    /// Specials made by matches, by subtype.
    std::array<int, 17> boosterCreated{};
    /// By booster.
    std::array<int, 17> boosterUsed{};
    int boosterUsedSummary = 0;
    int boosterUserContinue = 0;
    int movesMade = 0;
    /// At the last turn end.
    int movesLeft = 0;
    /// The wall-clock instant of the set-up.
    std::int64_t timestamp = 0;
    double score = 0;
    /// The score before the finale.
    double scoreBeforeBoosters = 0;
    double progress = 0;
    /// The moves, or the time in bonus units, that the finale paid out.
    int movesRemained = 0;

    bool operator==(const StatsData&) const = default;
};

enum class LossReason {
    MovesEnd = 0,
    TimesEnd = 1,
    BombExploded = 2,
    PossibleMovesEnd = 3,
    BlackBombExploded = 4,
};

[[nodiscard]] constexpr bool allowsContinue(LossReason reason) {
    return reason <= LossReason::BombExploded;
}

struct WinResult {
    LevelId levelId{};
    double score = 0;
    /// The best score before this play; 0 without one.
    int scoreOld = 0;
    bool replay = true;
    StatsData stats;
};

struct LossResult {
    LevelId levelId{};
    double score = 0;
    LossReason reason = LossReason::MovesEnd;
    /// The task that is still open; `Score` when only points are missing.
    GameMode task = GameMode::Score;
    /// What is missing of it. The boss's life may be a fraction.
    double taskDelta = 0;
    StatsData stats;
};

} // namespace lumora::rules
