#pragma once

#include "core/record/social_records.hpp"
#include "flow/map/map_button.hpp"
#include "flow/map/map_part.hpp"

#include <map>
#include <string>
#include <vector>

// What the main map makes of the player's scores, and of their friends'.
namespace lumora {

class LevelsManager;
class Scores;

/// One for each place of the part. A level is open once it or the one before it has been won; a part's first
/// level always is, and so may be the place just after the last level of the game.
[[nodiscard]] std::vector<LevelState> levelStates(MapPart part, const LevelsManager& levels,
                                                  const Scores& scores);

/// The avatar id to show beside each level: of the friends who have got that far, the one who scored best.
[[nodiscard]] std::map<LevelId, std::string> friendsOnMap(MapPart part,
                                                          const std::vector<SocialFriend>& friends);

} // namespace lumora
