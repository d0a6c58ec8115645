#pragma once

#include "core/record/social_records.hpp"

#include <functional>
#include <string>
#include <vector>

namespace lumora {

struct RecordRow {
    std::string name;
    /// An avatar id.
    std::string url;
    int curLevScore = 0;
    bool me = false;
};

inline constexpr std::size_t MAX_RECORD_ROWS = 20;

/// Those who have a score on the level, best first. Fewer than three are joined by made-up rivals, and a
/// player who is further down than the last row takes that row.
[[nodiscard]] std::vector<RecordRow> rankRecords(LevelId level, const std::vector<SocialFriend>& friends,
                                                 const SocialProfile& player, int playerScore,
                                                 const std::function<std::vector<DefaultUser>()>& makeRivals);

} // namespace lumora
