#include "services/social/social_data_loader.hpp"

#include "core/avatar_id.hpp"
#include "core/record/account.hpp"
#include "core/social/social_lists.hpp"
#include "core/sync/social_link.hpp"
#include "platform/text/url.hpp"
#include "services/database/database.hpp"

#include <algorithm>
#include <numeric>

namespace lumora {
namespace {

using UserReply = SocialNetwork::Reply<SocialUser>;
using ListReply = SocialNetwork::Reply<std::vector<SocialUser>>;

constexpr std::string_view FBAPP_PROFILE_PERMISSIONS = "picture,email,gender,age_range,first_name,last_name";

std::string avatarOf(const SocialUser& user) {
    const bool hasPicture = user.isSilhouette == false && !user.pictureUrl.empty();
    return hasPicture ? user.pictureUrl : std::string(AVATAR_DEFAULT);
}

SocialProfile profileOf(const SocialUser& user) {
    return {.fbId = user.id,
            .name = user.name,
            .firstName = user.firstName,
            .lastName = user.lastName,
            .url = avatarOf(user),
            // A row with an age below 0 could not be read back.
            .ageRange = std::max(user.ageMin, 0),
            .gender = user.gender,
            .email = user.email};
}

void takeProgress(SocialFriend& entry, const FriendRow& row) {
    entry.objectId = row.objectId;
    entry.levelMax = row.levelMax;
    entry.scores = row.scores;
}

// Friends without a row stay in the list with default progress, and rows that match no friend are
// ignored. With friends 7 and 8 and a row for 8 only, both come back and only 8 has a level and
// scores. If two rows share an id, the first one counts.
std::vector<SocialFriend> withProgress(std::vector<SocialFriend> friends,
                                       const std::vector<FriendRow>& rows) {
    for (SocialFriend& entry : friends) {
        if (const auto row = std::ranges::find(rows, entry.fbId, &FriendRow::fbId); row != rows.end()) {
            takeProgress(entry, *row);
        }
    }
    return friends;
}

// The social id of a row is not copied, so these entries are known by their `objectId` only.
std::vector<SocialFriend> baseFriendsOf(const std::vector<FriendRow>& rows, CosmeticRandom& random) {
    std::vector<SocialFriend> friends;
    for (const FriendRow& row : rows) {
        SocialFriend entry{.name = row.name,
                           .url = getRandomAvatarAfter(random, friends.empty() ? "" : friends.back().url)};
        takeProgress(entry, row);
        entry.levelMax = std::max(entry.levelMax, FIRST_LEVEL);
        friends.push_back(std::move(entry));
    }
    return friends;
}

} // namespace

SocialDataLoader::SocialDataLoader(SocialNetwork& network, Record record, Database& database,
                                   Analytics& analytics, CosmeticRandom& random, std::string pictureOrigin)
    : network_(network),
      record_(record),
      database_(database),
      analytics_(analytics),
      random_(random),
      pictureOrigin_(std::move(pictureOrigin)) {}

// `done` waits for all three steps even when one has failed early. If the profile fails and both
// lists arrive, the lists stay stored, the invite list is not pruned, and `done(false)` follows
// the third report.
void SocialDataLoader::loadAllData(Done done) {
    struct Progress {
        int stepsLeft = 3;
        bool success = true;
    };
    // Each request holds its own copy of this callback, so the counter sits behind a shared
    // pointer to be common to them.
    const Done stepDone = [this, done = std::move(done),
                           progress = std::make_shared<Progress>()](bool success) {
        progress->success &= success;
        if (--progress->stepsLeft > 0) {
            return;
        }
        // Pruning compares the two friend lists, so it has to wait until both have been stored.
        if (progress->success) {
            removeSocialFromAllFriends();
        }
        done(progress->success);
    };

    // Must come before the requests, which are tied to the lifetime that starts here.
    load_.renew();
    loadProfileData(stepDone);
    // The game can do without people to invite.
    loadFriendsInvitable([stepDone] { stepDone(true); });
    loadFriendsUseApp(stepDone);
}

// A failed or empty reply leaves the stored list as it was. The query hangs on `lifetime_` and not
// on `load_`, so neither `cancel()` nor a new full load drops it.
void SocialDataLoader::loadBaseFriends(std::function<void()> stored) {
    const auto store = [this, stored = std::move(stored)](const FriendRows& rows) {
        if (rows && !rows->empty()) {
            record_.socialLists.setFriends(FriendList::BaseFriends, baseFriendsOf(*rows, random_));
            stored();
        }
    };
    database_.friends(lifetime_.guard(store), record_.account.baseId());
}

// A reply with an id replaces the stored profile. A reply without one fails the step, even if a
// good profile is stored. A failed request falls back on the stored profile if that has an id, and
// links it again.
void SocialDataLoader::loadProfileData(const Done& done) {
    network_.requestProfile(load_, FBAPP_PROFILE_PERMISSIONS, [this, done](const UserReply& reply) {
        // Linking a profile without an id would pass for a change of account, and reset the player's.
        const bool usable = reply.value ? !reply.value->id.empty()
                                        : record_.socialLists.hasSocialProfile() &&
                                              !record_.socialLists.socialProfile().fbId.empty();
        if (!usable) {
            analytics_.warning(
                {"SocialManager", "loadProfileData", "failed", reply.value ? "no id" : reply.error});
            return done(false);
        }
        if (reply.value) {
            record_.socialLists.setSocialProfile(profileOf(*reply.value));
        }
        linkProfile(done);
    });
}

// A link that fails makes the whole load fail, although the profile is already stored by then.
void SocialDataLoader::linkProfile(const Done& done) {
    record_.socialLink.setFbID(record_.socialLists.socialProfile(), load_.guard([this, done](bool linked) {
        if (!linked) {
            analytics_.warning({"SocialManager", "loadProfileData", "setFbID failed"});
        }
        done(linked);
    }));
}

// The fallback needs both the raw list and its ids, because `loadProgress` reads the one and
// queries the database with the other.
void SocialDataLoader::loadFriendsUseApp(const Done& done) {
    network_.requestFriends(load_, [this, done](const ListReply& reply) {
        if (reply.value) {
            storeRawFriends(*reply.value);
        } else if (!record_.socialLists.hasFriends(FriendList::FriendsRaw) ||
                   !record_.socialLists.rawFriendIds()) {
            analytics_.warning({"SocialManager", "loadFriendsUseApp", "failed", reply.error});
            return done(false);
        }
        loadProgress(done);
    });
}

// The list and the ids are written together and in the same order; a change to one needs the same
// change to the other.
void SocialDataLoader::storeRawFriends(const std::vector<SocialUser>& users) {
    std::vector<SocialFriend> friends;
    std::vector<std::string> ids;
    for (const SocialUser& user : users) {
        friends.push_back({.name = user.name, .fbId = user.id, .url = friendPicture(user.id)});
        ids.push_back(user.id);
    }
    record_.socialLists.setFriends(FriendList::FriendsRaw, std::move(friends));
    record_.socialLists.setRawFriendIds(std::move(ids));
}

// A database error does not fail the load: the friends are then stored without progress.
void SocialDataLoader::loadProgress(const Done& done) {
    const std::vector<SocialFriend> friends = record_.socialLists.friends(FriendList::FriendsRaw);
    // The list is emptied so that friends from an earlier load do not linger, and the database is
    // not asked.
    if (friends.empty()) {
        record_.socialLists.setFriends(FriendList::Friends, {});
        analytics_.attention({"SocialManager", "loadFriendsUseApp", "array empty"});
        return done(true);
    }
    // The friends are copied into the callback because the local list is gone when the reply
    // comes.
    const auto store = [this, done, friends](const FriendRows& rows) {
        record_.socialLists.setFriends(FriendList::Friends, rows ? withProgress(friends, *rows) : friends);
        done(true);
    };
    database_.friendsSocial(load_.guard(store), record_.socialLists.rawFriendIds().value());
}

// On failure the list of an earlier load stays. `done` is called either way and takes no result.
void SocialDataLoader::loadFriendsInvitable(std::function<void()> done) {
    network_.requestInvitableFriends(load_, [this, done = std::move(done)](const ListReply& reply) {
        if (reply.value) {
            std::vector<SocialFriend> friends;
            for (const SocialUser& user : *reply.value) {
                friends.push_back({.name = user.name, .fbId = user.id, .url = avatarOf(user)});
            }
            record_.socialLists.setFriends(FriendList::InviteFriends, std::move(friends));
        }
        done();
    });
}

// With 7 and 9 playing and 7 and 8 invitable, only 8 remains to be invited.
void SocialDataLoader::removeSocialFromAllFriends() {
    const auto playing = record_.socialLists.friends(FriendList::Friends);
    auto invitable = record_.socialLists.friends(FriendList::InviteFriends);
    std::erase_if(invitable, [&](const SocialFriend& entry) {
        return std::ranges::count(playing, entry.fbId, &SocialFriend::fbId) > 0;
    });
    record_.socialLists.setFriends(FriendList::InviteFriends, std::move(invitable));
}

std::string SocialDataLoader::friendPicture(const std::string& id) const {
    if (!pictureOrigin_.empty()) {
        return pictureOrigin_ + "/" + percentEncode(id) + "/picture?type=square";
    }
    // Worked out from the id, so that a friend keeps the same face.
    const unsigned sum = std::accumulate(id.begin(), id.end(), 0U);
    // The number runs from 1 to `AVATARS_COUNT - 1`, so the count must be above 1. The characters
    // of "12" add up to 49 + 50 = 99; with a count of 11 that gives 1 + 99 % 10 = 10. "21" has the
    // same sum and so the same face.
    return std::string(AVATAR_DEFAULT_PREFIX) + std::to_string(1 + sum % (AVATARS_COUNT - 1));
}

} // namespace lumora
