#pragma once

#include <optional>
#include <string_view>

namespace lumora {

class Analytics;
class AvatarManager;
class Reachability;
class SocialLists;

/// What the friend picker and the inbox both draw on.
struct FriendsSources {
    const SocialLists& socialLists;
    AvatarManager& avatars;
    const Reachability& network;
    Analytics& analytics;

    /// Tells analytics of a dialog's use, unless the game is offline.
    void report(std::string_view event, std::string_view dialog, std::string_view kind,
                std::optional<double> count = {}) const;
};

} // namespace lumora
