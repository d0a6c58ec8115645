#pragma once

#include "core/record/player_store.hpp"

namespace lumora {

enum class FriendList {
    /// Friends from the network who play.
    Friends,
    /// Friends from the network who can be invited.
    InviteFriends,
    /// Other players, who have no social account.
    BaseFriends,
    /// The network's list as it came, without what the database knows.
    FriendsRaw,
};

/// The last known profile and friends, so that the map and the dialogs work when the network does not.
class SocialLists {
public:
    explicit SocialLists(PlayerStore& store) : store_(store) {}

    /// Whether the player is logged in to the social network; the social layer keeps it up to date.
    [[nodiscard]] bool loginStatus() const { return loginStatus_; }
    void setLoginStatus(bool loggedIn) { loginStatus_ = loggedIn; }

    /// The player as the record knows them.
    [[nodiscard]] SocialProfile basicProfile() const;
    /// The player as the network knows them, or else the basic profile.
    [[nodiscard]] SocialProfile socialProfile() const;
    /// The one that goes with the login status.
    [[nodiscard]] SocialProfile profile() const { return loginStatus_ ? socialProfile() : basicProfile(); }
    [[nodiscard]] bool hasSocialProfile() const;
    void setSocialProfile(SocialProfile profile);

    [[nodiscard]] std::vector<SocialFriend> friends(FriendList list) const;
    /// Whether it was ever stored, be it empty.
    [[nodiscard]] bool hasFriends(FriendList list) const;
    void setFriends(FriendList list, std::vector<SocialFriend> friends);
    /// Those who play, then those who can be invited.
    [[nodiscard]] std::vector<SocialFriend> allFriends() const;

    /// The social ids of `FriendsRaw`.
    [[nodiscard]] const std::optional<std::vector<std::string>>& rawFriendIds() const {
        return store_->socialDataFriendsUseappRAWID;
    }
    void setRawFriendIds(std::vector<std::string> ids) {
        store_.set(&SharedUserData::socialDataFriendsUseappRAWID, std::move(ids));
    }

private:
    PlayerStore& store_;
    bool loginStatus_ = false;
};

} // namespace lumora
