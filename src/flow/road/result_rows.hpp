#pragma once

#include "level/rules/play_result.hpp"
#include "levels/level_data.hpp"
#include "services/database/event_rows.hpp"

namespace lumora {

// How a finished play is written down. The level's version is left for the caller to fill in.

/// Its progress reads 100 at the first star, 200 at the second, and 300 and more from the third.
[[nodiscard]] LevelResultRow winRow(const rules::WinResult& win, const LevelData& data);
/// Its progress is the way made towards the goal, or without `stats` that towards the first star. In a bonus
/// level it is no more than the way to the third.
[[nodiscard]] LevelResultRow lossRow(LevelId level, double score, const LevelData& data,
                                     const StatsData* stats);

} // namespace lumora
