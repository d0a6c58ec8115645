#pragma once

#include "level/rules/play.hpp"
#include "levels/tester/level_progress.hpp"

namespace lumora {

/// The board as the level tester weighs it. `level` has the designer's factors on the specials; the gems that
/// the last move has brought in count unless `isStart`.
[[nodiscard]] LevelProgress calculateDetailedProgress(const rules::Play& play, const LevelData& level,
                                                      bool isStart);

} // namespace lumora
