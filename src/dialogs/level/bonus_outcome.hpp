#pragma once

#include "level/rules/play_result.hpp"

namespace lumora {

/// How a play of a bonus level counts. Only a win with all three stars earns the prize.
struct BonusOutcome {
    int stars = 0;
    bool won = false;
    /// What was missing, unless it is won.
    GameMode task = GameMode::Score;
    double missing = 0;

    [[nodiscard]] static BonusOutcome of(const LevelData& level, const rules::WinResult& result);
    [[nodiscard]] static BonusOutcome of(const LevelData& level, const rules::LossResult& result);
};

} // namespace lumora
