/*
 * Collects friends with a score and the player into one list, fills it up with rivals if it is
 * short, then sorts and cuts it. The cut has to follow the sort, because it works by position.
 */
#include "dialogs/level/records_ranking.hpp"

#include "core/avatar_id.hpp"

#include <algorithm>

namespace lumora {
namespace {

constexpr std::size_t FEWEST_REAL_ROWS = 3;

void cutToShown(std::vector<RecordRow>& rows) {
    if (rows.size() <= MAX_RECORD_ROWS) {
        return;
    }
    const auto cut = rows.begin() + MAX_RECORD_ROWS;
    // With 25 rows and the player 23rd, the player trades places with the 20th row, which is then
    // erased with the rest.
    if (const auto player = std::ranges::find_if(cut, rows.end(), &RecordRow::me); player != rows.end()) {
        std::iter_swap(player, cut - 1);
    }
    rows.erase(cut, rows.end());
}

} // namespace

std::vector<RecordRow> rankRecords(LevelId level, const std::vector<SocialFriend>& friends,
                                   const SocialProfile& player, int playerScore,
                                   const std::function<std::vector<DefaultUser>()>& makeRivals) {
    std::vector<RecordRow> rows;
    for (const SocialFriend& other : friends) {
        if (const auto score = other.scores.find(level); score != other.scores.end()) {
            rows.push_back({other.name, other.url, score->second});
        }
    }
    // A player without a score gets no row, and does not count towards the minimum below.
    if (playerScore > 0) {
        const std::string avatar = isDefaultAvatar(player.url) ? std::string(AVATAR_DEFAULT) : player.url;
        rows.push_back({player.name, avatar, playerScore, true});
    }
    // The rivals are made only when they are needed.
    if (rows.size() < FEWEST_REAL_ROWS) {
        for (const DefaultUser& rival : makeRivals()) {
            rows.push_back({rival.name, rival.url, rival.curLevScore});
        }
    }
    // Being stable, the sort keeps equal scores in the order they were added: friends, the player,
    // rivals.
    std::ranges::stable_sort(rows, std::greater{}, &RecordRow::curLevScore);
    cutToShown(rows);
    return rows;
}

} // namespace lumora
