/*
 * Turns scores into what the map shows. levelStates() walks up the part, carrying along whether
 * the level before was won; friendsOnMap() first settles one leader for each level and only then
 * looks at avatars.
 */
#include "flow/map/map_progress.hpp"

#include "core/record/scores.hpp"
#include "levels/levels_manager.hpp"

namespace lumora {

std::vector<LevelState> levelStates(MapPart part, const LevelsManager& levels, const Scores& scores) {
    const LevelId last = levels.lastMainLevel();
    std::vector<LevelState> states;
    bool previousWon = true;
    for (LevelId level = part.first(); level <= part.last(); ++level) {
        const bool defined = level <= last;
        const int score = defined ? scores.score(level) : 0;
        const bool won = score > 0;
        // With 10 as the last level and won, 11 is open though undefined; 12 stays closed, since
        // an undefined level never counts as won.
        states.push_back({.level = level,
                          .open = won || (previousWon && level <= last + 1),
                          .stars = won ? levels.levelData(level).stars(score) : 0,
                          .defined = defined});
        previousWon = won;
    }
    return states;
}

std::map<LevelId, std::string> friendsOnMap(MapPart part, const std::vector<SocialFriend>& friends) {
    std::map<LevelId, const SocialFriend*> leaders;
    for (const SocialFriend& player : friends) {
        const LevelId level = player.levelMax;
        if (!part.contains(level) || !player.scores.contains(level)) {
            continue;
        }
        const SocialFriend*& leader = leaders[level];
        // A new entry starts out null and takes the first friend; on equal scores the one earlier
        // in the list stays.
        if (leader == nullptr || player.scores.at(level) > leader->scores.at(level)) {
            leader = &player;
        }
    }

    std::map<LevelId, std::string> avatars;
    for (const auto& [level, leader] : leaders) {
        // A leader without an avatar leaves the level bare; no runner-up steps in.
        if (!leader->url.empty()) {
            avatars[level] = leader->url;
        }
    }
    return avatars;
}

} // namespace lumora
