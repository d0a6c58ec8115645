/*
 * Answers with the rivals stored for a level, or else makes up three with different faces and
 * random scores, which are not written to the record.
 */
#include "core/social/default_rivals.hpp"

#include "core/avatar_id.hpp"
#include "core/rounded_draw.hpp"

namespace lumora {

std::vector<DefaultUser> DefaultRivals::getDefaultUsers(LevelId level) const {
    if (store_->defaultUsers.contains(level)) {
        return store_->defaultUsers.at(level);
    }
    const auto thresholds = ports_.levels->scoreThresholds(level);
    std::vector<DefaultUser> rivals;
    // Each drawn face is erased, so none comes twice, and the loop ends before roundedDraw() could
    // get a count of zero.
    for (std::vector faces{1, 2, 3}; !faces.empty();) {
        const auto face = faces.begin() + static_cast<std::ptrdiff_t>(roundedDraw(random_, faces.size()));
        rivals.push_back({.url = strings::id(AVATAR_DEFAULT_PREFIX, *face),
                          .name = local_.text(strings::id(strings::DEFAULT_USERS_PREF, *face))});
        faces.erase(face);
    }
    for (DefaultUser& rival : rivals) {
        // Needs at least one threshold, since front() and back() have no meaning on an empty list.
        rival.curLevScore = nearestInt(random_.between(thresholds.front(), thresholds.back()));
    }
    return rivals;
}

} // namespace lumora
