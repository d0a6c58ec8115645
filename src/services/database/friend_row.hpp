#pragma once

#include "core/level_id.hpp"

#include <map>
#include <string>

namespace lumora {

/// The little that the game keeps of another player's row.
struct FriendRow {
    std::string objectId;
    std::string fbId;
    std::string name;
    /// Best scores by level.
    std::map<LevelId, int> scores;
    /// The highest level with a score, or none.
    LevelId levelMax;
};

} // namespace lumora
