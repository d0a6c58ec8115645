#pragma once

#include "core/level_id.hpp"
#include "levels/level_data.hpp"
#include "levels/stats_data.hpp"

namespace lumora::rules {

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
