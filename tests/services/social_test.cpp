#include "core/application_events.hpp"
#include "platform/files.hpp"
#include "services/phone.hpp"
#include "services/social/social_manager.hpp"
#include "standins/social/local_social_network.hpp"
#include "support/paths.hpp"

#include <gmock/gmock.h>

namespace lumora::test {
namespace {

using Mode = Responder::Mode;
using Outcome = SocialNetwork::Outcome;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::Pair;

// The texts that the recorder puts into heard for the four event types. DATA means that the lists
// changed, CHANGED that the login status did.
constexpr const char* CHANGED = "SocialManagerStatusChanged";
constexpr const char* DATA = "SocialManagerStatusAndDataChanged";
constexpr const char* LOGIN = "SocialManagerLoginComplete";
constexpr const char* LOGOUT = "SocialManagerLogoutComplete";

/// A phone with the social layer on it.
struct SocialPhone : Phone {
    // Kept across launches, so a login stored in the account file is still there in the next run.
    // Two phones have two folders and hence separate accounts.
    TempDir folder;
    // Made anew by each launch, so a Responder mode set on it lasts until the next launch.
    std::optional<LocalSocialNetwork> standIn;

    // Null before the first launch and replaced by each one. A pointer kept from an earlier launch
    // must not be used.
    SocialManager* social = nullptr;
    /// The names of the events; of an error, its text.
    std::vector<std::string> heard;

    SocialPhone(VirtualTime& time, TestDatabase& server, std::uint64_t seed = 1) : Phone(time, server, seed) {
        // Registered once, in the constructor; launch clears the list but does not register again,
        // which would note each event twice.
        recordNames<SocialManagerStatusChanged, SocialManagerStatusAndDataChanged, SocialManagerLoginComplete,
                    SocialManagerLogoutComplete>(stage, heard);
        stage.on<SocialManagerFbConnectionError>(
            [this](const SocialManagerFbConnectionError& error) { heard.emplace_back(error.errorText); });
    }

    void launch(const std::function<void(LocalSocialNetwork&)>& prepare = nullptr) {
        restart();
        standIn.emplace(folder.path(), mobileRun->device.dialogs, StandInTexts::in("en"), time.scheduler,
                        random, log);
        // Runs before the manager exists, so a change such as supported = false already holds when
        // init is called.
        if (prepare) {
            prepare(*standIn);
        }
        SaveManager& player = save();
        const SocialManager::Record record{player.config,     player.account, player.socialLists,
                                           player.socialLink, player.sync,    player.inbox};
        social = add<SocialManager>(
            {*standIn, record, database(), analytics, local, settings, time.scheduler, random, log});
        // Cleared just before init, so heard holds what this start itself has caused.
        heard.clear();
        social->init();
        settle();
    }

    void login() {
        heard.clear();
        social->loginByUser();
        settle();
    }

    [[nodiscard]] std::filesystem::path accountFile() const {
        return folder.path() / LocalSocialNetwork::FILE_NAME;
    }
    // Returns nothing because ASSERT_TRUE needs a void function. A failed write ends this
    // function, not the calling test.
    void setAccount(const SocialAccountFile& account) const {
        ASSERT_TRUE(writeFile(accountFile(), account.text()));
    }
    [[nodiscard]] std::vector<SocialFriend> friends(FriendList list) {
        return save().socialLists.friends(list);
    }

    // Settles before returning, so the callback has filled the list by then. An empty result means
    // no messages or no answer.
    std::vector<FriendMessage> receive(FriendsType type) {
        std::vector<FriendMessage> messages;
        save().inbox.getMessages([&](const MessagesData& data) { messages = data.messages; }, type);
        settle();
        return messages;
    }
};

class SocialWithDatabase : public BothDatabases {
protected:
    SocialPhone ann{time, server};
    // A seed other than Ann's default of 1, so the two phones draw different random numbers.
    SocialPhone bob{time, server, 2};
};

INSTANTIATE_TEST_SUITE_P(Both, SocialWithDatabase, bothBackends(), backendName);

TEST_P(SocialWithDatabase, TheFirstLoginMakesAnAccountThatLastsUntilTheLogout) {
    ann.launch();
    EXPECT_FALSE(ann.social->loginStatus());
    ann.login();
    EXPECT_THAT(ann.heard, ElementsAre(CHANGED, DATA, LOGIN));
    const SocialProfile profile = ann.save().socialLists.profile();
    EXPECT_EQ(profile.name, "Test Player");
    EXPECT_EQ(profile.url, "0");
    EXPECT_EQ(server.row("Player", ann.save().account.baseId())["fbId"], profile.fbId);

    ann.launch();
    // The stored login is taken up again without LOGIN, which belongs to a login the user asked
    // for.
    EXPECT_THAT(ann.heard, ElementsAre(CHANGED, DATA));
    EXPECT_TRUE(ann.save().socialLists.loginStatus());

    ann.heard.clear();
    ann.social->logoutByUser();
    ann.settle();
    EXPECT_THAT(ann.heard, ElementsAre(CHANGED, LOGOUT));
    EXPECT_FALSE(ann.save().socialLists.loginStatus());

    ann.launch();
    EXPECT_FALSE(ann.social->loginStatus());
    // The logout ends the login but leaves the stored friends in place.
    EXPECT_FALSE(ann.friends(FriendList::Friends).empty());

    bob.launch();
    bob.login();
    EXPECT_NE(bob.save().account.baseId(), ann.save().account.baseId());
}

TEST_P(SocialWithDatabase, AnAgeBelowZeroFromTheNetworkLeavesThePlayersRowReadable) {
    ann.setAccount({.profile = {.id = "a", .name = "Ann", .ageMin = -18}});
    ann.launch();
    ann.login();
    const std::string id = ann.save().account.baseId();
    ASSERT_FALSE(id.empty());
    EXPECT_EQ(server.row("Player", id).value("ageRange", 0), 0);
    // Stays empty if the callback is not called, so a missing answer fails the comparison as well.
    std::optional<DatabaseErrorKind> loaded;
    ann.database().load([&](const DatabaseResult<PlayerRow>& row) { loaded = row.errorKind(); });
    ann.settle();
    EXPECT_EQ(loaded, DatabaseErrorKind::Absent) << "a row with an age below 0 could not be read";
}

TEST_P(SocialWithDatabase, FriendsSeeEachOthersProgressAndSendEachOtherLives) {
    ann.setAccount({.profile = {"a", "Ann"}, .friends = {{"b", "Bob"}}});
    // Ann is both a friend and invitable here, and must show up among the friends only. The id
    // "c/d" has a slash that has to be escaped in a picture address.
    bob.setAccount({.profile = {"b", "Bob"},
                    .friends = {{"c/d", "Idle"}, {"a", "Ann"}},
                    .invitable = {{"a", "Ann"}, {.id = "e", .pictureUrl = "https://a.invalid/e"}}});
    ann.launch();
    ann.login();
    server.update("Player", ann.save().account.baseId(), {{"s1", 900}, {"s4", 1500}, {"email", "private"}});
    // Set before the launch. Friends without a picture address get one built from this prefix and
    // their id; the invitable "e" keeps the address it came with.
    bob.settings.set("social.picture_url", "https://pictures.invalid/");
    bob.launch();
    bob.login();

    // Ann's row comes under an id that the server may seal; the lives below reach her by it.
    const auto friends = bob.friends(FriendList::Friends);
    ASSERT_EQ(friends.size(), 2U);
    EXPECT_FALSE(friends[1].objectId.empty());
    // Idle has no row, so his entry has no object id and no scores. Ann's scores s1 and s4 become
    // levels 1 and 4, and the higher of them her last level.
    EXPECT_THAT(friends,
                ElementsAre(SocialFriend{"Idle", "c/d", "https://pictures.invalid/c%2Fd/picture?type=square"},
                            SocialFriend{"Ann",
                                         "a",
                                         "https://pictures.invalid/a/picture?type=square",
                                         friends[1].objectId,
                                         LevelId{4},
                                         {{LevelId{1}, 900}, {LevelId{4}, 1500}}}));
    EXPECT_THAT(bob.friends(FriendList::InviteFriends),
                ElementsAre(SocialFriend{"", "e", "https://a.invalid/e"}));

    bob.social->requestFriends({FriendRequestType::AskLives, {friends.begin(), friends.end()}});
    // The network gets the ids of both friends, in list order. The plea also travels through the
    // database to Ann, who has a row there.
    EXPECT_EQ(bob.standIn->gameRequests.at(0).recipients, "c/d,a");
    const auto pleas = ann.receive(FriendsType::Social);
    ASSERT_THAT(pleas, ElementsAre(Field(&FriendMessage::text, MESSAGE_ASK_LIVES)));

    ann.social->requestFriends({FriendRequestType::SendLives, {pleas.begin(), pleas.end()}});
    const auto gifts = bob.receive(FriendsType::Social);
    ASSERT_THAT(gifts, ElementsAre(Field(&FriendMessage::text, MESSAGE_SEND_LIVES)));
    EXPECT_EQ(gifts[0].name, "Ann");

    bob.social->requestFriends({FriendRequestType::SendThanks, {gifts.begin(), gifts.end()}});
    bob.settle();
    EXPECT_EQ(bob.standIn->gameRequests.at(1).recipients, "a");
    // The thanks went to the network but left no message in the database, and the earlier messages
    // were removed when they were read.
    EXPECT_THAT(server.rows("Message"), IsEmpty());
}

TEST_P(SocialWithDatabase, WithoutALoginOtherPlayersStandInForFriends) {
    ann.launch();
    // Ann is the first player on the server, so there is nobody to stand in as a friend and no
    // event. Bob, who starts later, finds her and hears DATA.
    EXPECT_THAT(ann.heard, IsEmpty());
    server.update("Player", ann.save().account.baseId(), {{"s1", 700}});
    bob.launch();
    EXPECT_THAT(bob.heard, ElementsAre(DATA));

    const auto friends = bob.friends(FriendList::BaseFriends);
    ASSERT_EQ(friends.size(), 1U);
    EXPECT_THAT(friends[0].scores, ElementsAre(Pair(LevelId{1}, 700)));
    EXPECT_THAT(friends[0].url, testing::StartsWith("#def#"));

    // Without a login there is no dialog of the network, just a note in the analytics. The lives
    // still reach Ann through the database.
    bob.social->requestFriends({FriendRequestType::SendLives, {friends[0]}});
    EXPECT_THAT(bob.standIn->gameRequests, IsEmpty());
    EXPECT_EQ(bob.analytics.count("ATTENTION", {"SocialManager", "requestFriends", "not logged"}), 1);
    EXPECT_THAT(ann.receive(FriendsType::Base), ElementsAre(Field(&FriendMessage::text, MESSAGE_SEND_LIVES)));

    server.fault = [](const HttpRequest&) { return Fault::LoseRequest; };
    bob.launch();
    // The list stored by the run before is shown when no request gets through.
    EXPECT_EQ(bob.friends(FriendList::BaseFriends), friends);
}

class SocialFailures : public testing::Test {
protected:
    // The members are built before this body runs, in their declared order: the server needs the
    // time, and the phone needs both.
    SocialFailures() { phone.launch(); }

    [[nodiscard]] int warnings(const char* step, const char* reason) const {
        return phone.analytics.count("WARNING", {"SocialManager", step, reason});
    }

    VirtualTime time;
    TestDatabase server{time};
    SocialPhone phone{time, server};
};

TEST_F(SocialFailures, EveryFailedLoginEndsInOneErrorAndLoggedOut) {
    // The member pointer selects the call that fails. A failure while logging in ends in
    // onLoginError; one in a later step comes after the network has accepted the login, so the
    // manager logs out again and reports onLogoutSuccessWithError.
    const struct {
        Responder LocalSocialNetwork::*call;
        Outcome outcome;
        const char* error;
        const char* step;
        const char* reason;
    } cases[] = {
        {&LocalSocialNetwork::loggingIn, Outcome::Cancelled, "onLoginError", "onLoginEvent",
         "cancel by user"},
        {&LocalSocialNetwork::loggingIn, Outcome::Failed, "onLoginError", "onLoginEvent", "failed"},
        {&LocalSocialNetwork::readingProfile, Outcome::Failed, "onLogoutSuccessWithError", "loadProfileData",
         "failed"},
        {&LocalSocialNetwork::listingFriends, Outcome::Failed, "onLogoutSuccessWithError",
         "loadFriendsUseApp", "failed"},
    };
    for (const auto& each : cases) {
        SocialPhone fresh(time, server);
        fresh.launch();
        ((*fresh.standIn).*each.call).set(Mode::Fail);
        fresh.standIn->failure = each.outcome;
        fresh.login();
        // Another minute, long enough for a leftover timeout to show up as a second error.
        time.run(MS_PER_MINUTE);

        EXPECT_THAT(fresh.heard, ElementsAre(each.error));
        EXPECT_EQ(fresh.analytics.count("WARNING", {"SocialManager", each.step, each.reason}), 1)
            << each.step;
        EXPECT_FALSE(fresh.save().socialLists.loginStatus());
    }
}

TEST_F(SocialFailures, ALinkThatFailsUndoesTheLogin) {
    // The network accepts the login, but the player's row cannot take the id. The login is then
    // undone, so the two do not disagree.
    server.fault = [](const HttpRequest&) { return Fault::ServerError; };
    phone.login();
    EXPECT_THAT(phone.heard, ElementsAre("onLogoutSuccessWithError"));
    EXPECT_EQ(warnings("loadProfileData", "setFbID failed"), 1);
}

TEST_F(SocialFailures, StoredListsStandInForRequestsThatFail) {
    // The list of invitable friends is not essential: this login succeeds without it and stores
    // the friends that the second one falls back on.
    phone.standIn->listingInvitable.set(Mode::Fail);
    phone.login();
    const auto friends = phone.friends(FriendList::Friends);

    phone.standIn->readingProfile.set(Mode::Fail);
    phone.standIn->listingFriends.set(Mode::Fail);
    server.fault = [](const HttpRequest&) { return Fault::LoseRequest; };
    phone.login();
    // CHANGED is missing, because the phone was logged in already and the status stays the same.
    EXPECT_THAT(phone.heard, ElementsAre(DATA, LOGIN));
    EXPECT_EQ(warnings("loginSocial", "already log-in"), 1);
    EXPECT_EQ(phone.friends(FriendList::Friends), friends);
}

TEST_F(SocialFailures, AProfileWithoutAnIdLeavesTheAccountAlone) {
    phone.login();
    const std::string row = phone.save().account.baseId();
    const SocialProfile profile = phone.save().socialLists.socialProfile();

    // The account is logged in but its profile has no id. The launch reports nothing and keeps the
    // login; the login by the user then ends in a logout. Neither may replace the linked row or
    // the stored profile.
    phone.setAccount({.loggedIn = true, .profile = {.name = "Nobody"}});
    phone.launch();
    EXPECT_THAT(phone.heard, IsEmpty());
    EXPECT_TRUE(phone.social->loginStatus());
    phone.login();

    EXPECT_THAT(phone.heard, ElementsAre("onLogoutSuccessWithError"));
    EXPECT_EQ(phone.save().account.baseId(), row);
    EXPECT_EQ(phone.save().socialLists.socialProfile(), profile);
}

TEST_F(SocialFailures, ALoginTimesOutInTheForegroundOnlyAndALateOneIsTakenUpSilently) {
    phone.standIn->loggingIn.set(Mode::Succeed, 2 * MS_PER_MINUTE);
    phone.social->loginByUser();
    // The timeout counts foreground time. The 19.5 seconds before the pause do not reach it, the
    // minute in the background is left out, and one more second makes 20.5 and ends the wait.
    time.run(19'500);
    phone.stage.broadcast(ApplicationDeactivate{});
    time.run(MS_PER_MINUTE);
    phone.stage.broadcast(ApplicationActivate{});
    EXPECT_THAT(phone.heard, IsEmpty());

    time.run(1000);
    EXPECT_THAT(phone.heard, ElementsAre("onLoginError"));
    EXPECT_EQ(warnings("onLoginEvent", "timeout"), 1);

    time.run(MS_PER_MINUTE);
    // The network's success comes after two minutes, long after the error. It is accepted and the
    // lists are loaded, but LOGIN is not sent, as the user's request was already answered.
    EXPECT_THAT(phone.heard, ElementsAre("onLoginError", CHANGED, DATA));
}

TEST_F(SocialFailures, ALogoutEndsARunningLoadAndMayItselfTimeOut) {
    phone.standIn->listingFriends.set(Mode::Succeed, 5000);
    phone.login();
    // The friends take 5 seconds, so the load is still running here. It is called off: the minute
    // that follows brings neither DATA nor LOGIN, and a second logout is answered like the first.
    phone.social->logoutByUser();
    time.run(MS_PER_MINUTE);
    phone.social->logoutByUser();
    EXPECT_THAT(phone.heard, ElementsAre(LOGOUT, LOGOUT));

    phone.standIn->listingFriends.set(Mode::Succeed);
    // The network does not answer the logout at all. After 15.1 seconds the manager has given up
    // with an error, and the player remains logged in.
    phone.standIn->loggingOut.set(Mode::Stall);
    phone.login();
    phone.social->logoutByUser();
    time.run(15'100);
    EXPECT_THAT(phone.heard, ElementsAre(CHANGED, DATA, LOGIN, "onLogoutError"));
    EXPECT_TRUE(phone.social->loginStatus());
}

TEST_F(SocialFailures, AGiftIsSentWhateverBecomesOfTheNetworksDialog) {
    phone.login();
    for (const Outcome outcome : {Outcome::Cancelled, Outcome::Failed}) {
        phone.standIn->requesting.set(Mode::Fail);
        phone.standIn->failure = outcome;
        // The friend has an object id but no network id. The gift is stored as a message for that
        // row, and the outcome of the dialog affects the analytics alone.
        phone.social->requestFriends({FriendRequestType::SendBossMoves, {SocialFriend{.objectId = "row"}}});
        phone.settle();
    }
    EXPECT_EQ(server.rows("Message").size(), 2U);
    EXPECT_EQ(server.rows("Message")[0]["text"], "MessageSendBosslives");
    EXPECT_EQ(warnings("requestFriends", "cancel by user"), 1);
    EXPECT_EQ(warnings("requestFriends", "failed"), 1);
}

TEST_F(SocialFailures, NoNetworkAndABrokenAccountFileFailCleanly) {
    ASSERT_TRUE(writeFile(phone.accountFile(), "{ half an edit"));
    phone.login();
    EXPECT_THAT(phone.heard, ElementsAre("onLoginError"));
    // The unreadable file is left as it is, so a half-finished edit is not overwritten by a new
    // account.
    EXPECT_EQ(readFile(phone.accountFile()), "{ half an edit");

    phone.launch([](auto& network) { network.supported = false; });
    // Called without settling: on an unsupported network both calls report their error
    // immediately.
    phone.social->loginByUser();
    phone.social->logoutByUser();
    EXPECT_THAT(phone.heard, ElementsAre("onLoginError", "onLogoutError"));
    EXPECT_EQ(phone.analytics.count("ERROR", {"SocialManager", "loginSocial", "not initialized"}), 1);
}

} // namespace
} // namespace lumora::test
