#pragma once

#include <map>
#include <string>

namespace lumora {

/// The little that the game keeps of another player's row.
struct FriendRow {
    std::string objectId;
    std::string fbId;
    std::string name;
    /// Best scores by level.
    std::map<int, int> scores;
    /// The highest level with a score, or 0.
    int levelMax = 0;
};

} // namespace lumora
