#pragma once

#include "levels/level_data.hpp"
#include "levels/level_layout.hpp"

#include <stdexcept>
#include <string_view>

namespace lumora {

/// All that a level file holds.
struct LevelDefinition {
    LevelData data;
    LevelLayout layout;
};

/// A malformed level file. The message begins "name:line: ".
class LevelFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads a level written as docs/LEVELS.md describes. `name` stands in the message of a `LevelFileError`.
[[nodiscard]] LevelDefinition parseLevel(std::string_view text, std::string_view name = "level");

/// Reads no further than the record, which is all that the maps and dialogs need.
[[nodiscard]] LevelData parseLevelData(std::string_view text, std::string_view name = "level");

} // namespace lumora
