#pragma once

#include "levels/level_set.hpp"

#include <string>
#include <vector>

namespace lumora::level_tool {

/// What is wrong with one level, a sentence each.
using Faults = std::vector<std::string>;

/// Finds what the rules would put up with and a player should never meet.
[[nodiscard]] Faults checkLevel(LevelId id, const LevelDefinition& level);

/// Checks every level, and that none is missing or repeats another. Each fault begins with its level.
[[nodiscard]] Faults checkSet(const LevelSet& levels);

} // namespace lumora::level_tool
