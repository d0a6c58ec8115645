#pragma once

#include "core/social/social_lists.hpp"
#include "platform/http/reachability.hpp"

#include <functional>

namespace lumora {

class CosmeticRandom;

/// Requests and gifts between players. A message leaves the server as it is loaded, and lives on in one of
/// two lists, by whether its sender has a social account.
class Inbox {
public:
    /// Of each kind of gift from strangers, only the newest are kept.
    static constexpr int BASE_GIFTS_MAX = 5;

    using Callback = std::function<void(const MessagesData&)>;

    Inbox(PlayerStore& store, const SocialLists& lists, const CorePorts& ports, const WallClock& clock,
          const Reachability& network, CosmeticRandom& random)
        : store_(store), lists_(lists), ports_(ports), clock_(clock), network_(network), random_(random) {}

    /// The list that goes with the login status.
    [[nodiscard]] const MessagesData& messages() const;
    /// Loads, and answers once with that list, whatever happens. A load that was running is answered first.
    void getMessages(Callback callback, FriendsType type);
    void deleteMessage(std::string messageObjectId);
    void resetCountMessages();

    /// Sends one of the `MESSAGE_` kinds to the players with those row ids.
    void sendMessages(std::vector<std::string> playerObjectIDs, std::string_view messageText);

private:
    struct Load {
        Callback callback;
        FriendsType type;
    };

    [[nodiscard]] MessagesData& list(FriendsType type) const;
    [[nodiscard]] FriendsType typeInUse() const;
    void onLoaded(const DatabaseResult<std::vector<MessageRow>>& rows);
    void file(const std::vector<MessageRow>& rows);
    void add(FriendsType type, FriendMessage message);
    void capBaseGifts();
    void answer();

    PlayerStore& store_;
    const SocialLists& lists_;
    const CorePorts& ports_;
    const WallClock& clock_;
    const Reachability& network_;
    CosmeticRandom& random_;
    std::optional<Load> load_;
    Lifetime loading_;
    Lifetime lifetime_;
};

} // namespace lumora
