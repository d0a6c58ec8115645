#pragma once

#include "display/node.hpp"
#include "services/social/friend_request_data.hpp"
#include "services/social/social_data_loader.hpp"
#include "services/social/social_events.hpp"
#include "services/social/social_session.hpp"

namespace lumora {

class Inbox;
class Local;
class Settings;

/// The player's link to the social network: logging in and out, friends, and requests to them. It is an
/// invisible node, so that its events bubble up and it hears when the game leaves the foreground. What it
/// loads is read from `SocialLists`, as is the login status by those who need nothing else.
class SocialManager : public Node {
public:
    /// The parts of the player's record that a login and a load fill, and the inbox that requests go out by.
    struct Record {
        const ConfigStore& config;
        const Account& account;
        SocialLists& socialLists;
        SocialLink& socialLink;
        DatabaseSync& sync;
        Inbox& inbox;
    };

    struct Services {
        SocialNetwork& network;
        Record record;
        Database& database;
        Analytics& analytics;
        const Local& local;
        const Settings& settings;
        Scheduler& scheduler;
        CosmeticRandom& random;
        Log& log;
    };

    explicit SocialManager(const Services& services);

    /// Asks for the base friends, and silently takes up a login that the network still holds.
    void init();
    /// The network's own word, so it may be true before the player's data have loaded.
    [[nodiscard]] bool loginStatus() const { return session_.authenticated(); }

    /// Each ends in its "Complete" event, or in `SocialManagerFbConnectionError`.
    void loginByUser();
    void logoutByUser();

    /// Gifts and pleas travel through the database whatever becomes of the network's dialog.
    void requestFriends(const FriendRequestData& request);
    /// Opens the network's own dialog for inviting people.
    void requestFriendsNative();

private:
    void onLoaded();
    void undoLogin();
    void logout(std::function<void()> loggedOut);
    void setLoggedIn(bool loggedIn);
    void showGameRequest(const SocialNetwork::GameRequest& request);

    Services services_;
    SocialSession session_;
    SocialDataLoader loader_;
    /// Logged in, with the profile and the friends loaded.
    bool loggedIn_ = false;
};

} // namespace lumora
