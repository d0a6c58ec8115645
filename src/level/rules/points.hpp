#pragma once

#include "level/rules/model/gem.hpp"

#include <algorithm>
#include <array>

/// Every score that the rules give, in one place.
///
/// A match scores `GEM` for each gem that it removes. Four in a row removes three and turns the fourth into a
/// lightning gem, so it makes 60; the lightning gem scores `GEM` and its own `special` points when it fires.
/// Obstacles, ice and water add theirs as they break or spread, and the finale pays for what is left.
namespace lumora::rules::points {

inline constexpr int GEM = 20;
/// A tagged gem or lava, which the level's task asks for, in place of `GEM`.
inline constexpr int TASK_GEM = 1000;
/// A layer of a box, a chain or any other obstacle on a gem.
inline constexpr int OBSTACLE_LAYER = 100;
/// A layer of ice under a gem.
inline constexpr int ICE = 1000;
/// A cell that the water reaches.
inline constexpr int WATER = 500;
/// Each move or second left when the goal is met, and each special that the finale then sets off.
inline constexpr int FINALE_UNIT = 1000;
/// A met goal always wins, so a score below the first star is lifted this far above it.
inline constexpr int FIRST_STAR_MARGIN = 10;
/// A special fired together with its partner scores this many times its points.
inline constexpr int PAIR_MULTIPLIER = 3;

struct SpecialPoints {
    SubType special;
    int points;
};

inline constexpr std::array SPECIALS{
    SpecialPoints{SubType::Plain, 20},           SpecialPoints{SubType::VerticalLine, 250},
    SpecialPoints{SubType::HorizontalLine, 250}, SpecialPoints{SubType::Cross, 350},
    SpecialPoints{SubType::Dynamite, 150},       SpecialPoints{SubType::Diamond, 1000},
    SpecialPoints{SubType::Repainter, 1500},
};

/// What a special adds on its own cell when it fires, beside `GEM`; 0 for a kind without an entry, which
/// never fires.
[[nodiscard]] constexpr int special(SubType type) {
    const auto* found = std::ranges::find(SPECIALS, type, &SpecialPoints::special);
    return found == SPECIALS.end() ? 0 : found->points;
}

} // namespace lumora::rules::points
