/*
 * Reads and writes the player's profiles and friend lists in the shared record. keyOf() turns a
 * list's name into the record's field, so that one getter, one check and one setter serve all four
 * lists. Reads return copies, and changes go through the store's set().
 */
#include "core/social/social_lists.hpp"

namespace lumora {
namespace {

using StoredList = std::optional<std::vector<SocialFriend>> SharedUserData::*;

// The raw list leaves the switch and is returned at the end, which also gives the function a
// result on every path.
StoredList keyOf(FriendList list) {
    switch (list) {
    case FriendList::Friends: return &SharedUserData::socialDataFriendsUseapp;
    case FriendList::InviteFriends: return &SharedUserData::socialDataFriendsInvited;
    case FriendList::BaseFriends: return &SharedUserData::socialDataBasicFriendsUseapp;
    case FriendList::FriendsRaw: break;
    }
    return &SharedUserData::socialDataFriendsUseappRAW;
}

} // namespace

SocialProfile SocialLists::basicProfile() const {
    return {.fbId = store_->fbId,
            .name = store_->name,
            .firstName = store_->firstName,
            .lastName = store_->lastName,
            .url = store_->avatar,
            .ageRange = store_->ageRange,
            .gender = store_->gender,
            .email = store_->email};
}

SocialProfile SocialLists::socialProfile() const {
    // The stored social profile is a list of which only the first entry counts. Without one, the
    // basic profile stands in.
    return hasSocialProfile() ? store_->socialDataProfile->front() : basicProfile();
}

bool SocialLists::hasSocialProfile() const {
    return store_->socialDataProfile && !store_->socialDataProfile->empty();
}

void SocialLists::setSocialProfile(SocialProfile profile) {
    store_.set(&SharedUserData::socialDataProfile, std::vector{std::move(profile)});
}

// A list that was never stored reads as empty; hasFriends() tells the two apart.
std::vector<SocialFriend> SocialLists::friends(FriendList list) const {
    return (store_.data().*keyOf(list)).value_or(std::vector<SocialFriend>());
}

bool SocialLists::hasFriends(FriendList list) const {
    return (store_.data().*keyOf(list)).has_value();
}

void SocialLists::setFriends(FriendList list, std::vector<SocialFriend> friends) {
    store_.set(keyOf(list), std::move(friends));
}

std::vector<SocialFriend> SocialLists::allFriends() const {
    std::vector<SocialFriend> all = friends(FriendList::Friends);
    // friends() returns a copy, so moving out of it leaves the record whole. With 3 friends and 2
    // to invite, the invited start at index 3. Duplicates are kept.
    std::ranges::move(friends(FriendList::InviteFriends), std::back_inserter(all));
    return all;
}

} // namespace lumora
