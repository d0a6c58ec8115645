#pragma once

#include "core/level_id.hpp"

#include <array>
#include <cstdint>

namespace lumora {

/// What the player's record and the services need to know from the catalogue of levels.
class LevelFacts {
public:
    virtual ~LevelFacts() = default;

    /// The level that is being played, or was chosen last.
    [[nodiscard]] virtual LevelId level() const = 0;
    /// The end of the unbroken run of won main levels; 0 before the first win.
    [[nodiscard]] virtual LevelId lastCompletedLevel() const = 0;
    /// The first main level without a score that has a move limit; and the first that has a boss.
    [[nodiscard]] virtual LevelId nextMovesLevel() const = 0;
    [[nodiscard]] virtual LevelId nextBossLevel() const = 0;
    /// The scores that earn one, two and three stars.
    [[nodiscard]] virtual std::array<int, 3> scoreThresholds(LevelId level) const = 0;
    [[nodiscard]] virtual std::uint32_t getLevelsVersion(bool isMainLevels) const = 0;
};

} // namespace lumora
