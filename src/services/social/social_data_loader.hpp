#pragma once

#include "core/ports/database_result.hpp"
#include "core/record/social_records.hpp"
#include "platform/device/social_network.hpp"
#include "services/database/friend_row.hpp"

namespace lumora {

class Account;
class Analytics;
class CosmeticRandom;
class Database;
class SocialLink;
class SocialLists;

/// Fills the record's social lists from the network and the database. A request to the network that fails
/// falls back on what an earlier load has stored.
class SocialDataLoader {
public:
    using Done = std::function<void(bool success)>;

    /// The parts of the player's record that a load fills, and the link of the profile to the player's row.
    struct Record {
        const Account& account;
        SocialLists& socialLists;
        SocialLink& socialLink;
    };

    /// `pictureOrigin` is the network's picture service; without one, friends get built-in faces.
    SocialDataLoader(SocialNetwork& network, Record record, Database& database, Analytics& analytics,
                     CosmeticRandom& random, std::string pictureOrigin);

    /// The profile, linked to the record, and both lists of friends. It takes the place of a running load.
    void loadAllData(Done done);
    void cancel() { load_.end(); }

    /// Other players stand in for friends while there is no login. `stored` is called only if some came.
    void loadBaseFriends(std::function<void()> stored);

private:
    using FriendRows = DatabaseResult<std::vector<FriendRow>>;

    void loadProfileData(const Done& done);
    void linkProfile(const Done& done);
    void loadFriendsUseApp(const Done& done);
    void storeRawFriends(const std::vector<SocialUser>& users);
    void loadProgress(const Done& done);
    void loadFriendsInvitable(std::function<void()> done);
    void removeSocialFromAllFriends();
    [[nodiscard]] std::string friendPicture(const std::string& id) const;

    SocialNetwork& network_;
    Record record_;
    Database& database_;
    Analytics& analytics_;
    CosmeticRandom& random_;
    std::string pictureOrigin_;
    Lifetime load_;
    Lifetime lifetime_;
};

} // namespace lumora
