#pragma once

#include "core/level_id.hpp"
#include "levels/level_data.hpp"

#include <string>
#include <string_view>

namespace lumora {

class Local;

/// An em dash and a 1.
inline constexpr std::string_view LIFE_LOST = "—1";

/// "Level 12", or the name that all bonus levels share.
[[nodiscard]] std::string levelTitle(const Local& local, LevelId level);
/// What is missing of a goal, in whole units: never below 0, and the last sliver of a boss's life counts as
/// one.
[[nodiscard]] int wholeRemainder(double missing);
[[nodiscard]] std::string remainderText(const Local& local, GameMode task, double missing);
/// The remainder, and under it a word of comfort.
[[nodiscard]] std::string lossText(const Local& local, GameMode task, double missing);

} // namespace lumora
