#pragma once

#include "core/level_id.hpp"
#include "levels/level_data.hpp"

#include <string_view>

namespace lumora {

class Log;

/// Copies the fields of a JSON object over a level's record. Whatever the rules could not play with is
/// skipped, with a line in the log.
void applyOverride(LevelId id, std::string_view fields, LevelData& data, Log& log);

} // namespace lumora
