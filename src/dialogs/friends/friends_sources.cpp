/*
 * Sends one analytics event with the login state as 1 or 0, the optional count and the days since
 * the install; while offline the event is dropped, not queued here.
 */
#include "dialogs/friends/friends_sources.hpp"

#include "core/ports/analytics.hpp"
#include "core/social/social_lists.hpp"
#include "platform/http/reachability.hpp"

namespace lumora {

void FriendsSources::report(std::string_view event, std::string_view dialog, std::string_view kind,
                            std::optional<double> count) const {
    if (network.online()) {
        analytics.event(event,
                        {socialLists.loginStatus() ? 1 : 0, count, ABSENT, analytics.daysFromInstall()},
                        {dialog, kind});
    }
}

} // namespace lumora
