#pragma once

#include "core/level_id.hpp"

namespace lumora {

/// The main map shows one part of the levels at a time. All parts share the same places for their buttons.
struct MapPart {
    static constexpr int LEVELS = 300;

    /// From 0.
    int number = 0;

    [[nodiscard]] static constexpr MapPart of(LevelId level) { return {(level - FIRST_LEVEL) / LEVELS}; }
    /// The place of a main level's button in whichever part holds it, from 0.
    [[nodiscard]] static constexpr int placeOf(LevelId level) { return (level - FIRST_LEVEL) % LEVELS; }

    [[nodiscard]] constexpr LevelId first() const { return FIRST_LEVEL + number * LEVELS; }
    [[nodiscard]] constexpr LevelId last() const { return LevelId{(number + 1) * LEVELS}; }
    [[nodiscard]] constexpr bool contains(LevelId level) const { return level >= first() && level <= last(); }
};

} // namespace lumora
