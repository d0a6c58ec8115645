#pragma once

#include "core/level_id.hpp"
#include "levels/level_file.hpp"

#include <string>

namespace lumora::level_tool {

/// One line of JSON: the id, and every field that the record sets.
[[nodiscard]] std::string recordAsJson(LevelId id, const LevelData& data);

/// The layout's grids side by side, in the symbols of level files.
[[nodiscard]] std::string drawLayout(const LevelLayout& layout);

} // namespace lumora::level_tool
