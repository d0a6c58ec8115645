/*
 * Plays through the friends dialogs as a player would: show one, let it settle, tap nodes by name,
 * then check the events raised and what the record holds. Event lists are requested before the
 * action, since earlier events aren't kept. Each test gets a new stage, so nothing carries over
 * between them.
 */
#include "core/application_events.hpp"
#include "dialogs/dialog_stage.hpp"

namespace lumora::test {
namespace {

// Inherits the stage, so tests use its members and methods directly.
class FriendsDialogs : public testing::Test, public DialogStage {};

TEST_F(FriendsDialogs, ThePickerSendsTheTickedOfItsFirstTwoHundred) {
    const auto& requests = collect<AskMyFriendDialogAskSelectFriend>();
    dialogs.askMyFriend.show(FriendRequestType::AskLives);
    // Without friends there is nobody to send to, so the button isn't shown.
    EXPECT_EQ(find("send"), nullptr);
    dialogs.askMyFriend.hide();

    player->socialLists.setLoginStatus(true);
    player->socialLists.setFriends(FriendList::InviteFriends, someFriends(350));
    dialogs.askMyFriend.show(FriendRequestType::AskLives);
    settle();
    // Friends start out ticked, so this tap removes one: 200 become 199, and "id2" moves up to
    // index 1.
    tap("friend1");
    tap("send");
    ASSERT_EQ(requests.size(), 1U);
    EXPECT_EQ(requests[0].type, FriendRequestType::AskLives);
    ASSERT_EQ(requests[0].friends.size(), 199U);
    EXPECT_EQ(requests[0].friends[1].objectId, "id2");
    EXPECT_EQ(player.analytics.count("DIALOG_SUCCESS", {"AskMyFriendDialog", "askhelp"}), 1);
    EXPECT_EQ(player.analytics.count("DIALOG_HIDE"), 1);
}

TEST_F(FriendsDialogs, SelectAllKeepsAStateOfItsOwn) {
    const auto& requests = collect<AskMyFriendDialogAskSelectFriend>();
    player->socialLists.setFriends(FriendList::BaseFriends, someFriends(2));
    dialogs.askMyFriend.show(FriendRequestType::SendMoves);
    settle();
    // With both friends unticked by hand, the first send does nothing. "selectAll" still counts as
    // on, so its first tap turns it off and the second send does nothing either. Its second tap
    // ticks both, and only the last send goes out.
    for (const char* button : {"friend0", "friend1", "send", "selectAll", "send", "selectAll", "send"}) {
        tap(button);
    }
    ASSERT_EQ(requests.size(), 1U);
    EXPECT_EQ(requests[0].friends.size(), 2U);
}

TEST_F(FriendsDialogs, RequestsStayInTheInboxWhileOffline) {
    receive(*this, MESSAGE_ASK_LIVES, "anna %1");
    receive(*this, MESSAGE_SEND_LIVES, "%1");
    receive(*this, MESSAGE_SEND_LIVES, "%1");
    const auto& used = collect<MessagesDialogUseMessage>();
    hear<MessagesDialogOffline>();
    dialogs.messages.show();
    settle();
    // A "%1" in a name must stay as typed and not be filled in as a placeholder.
    EXPECT_TRUE(says("Anna ") && says("%1 "));

    player.network.setOnline(false);
    // Row 0, a request for lives, needs the network and stays. Row 1 holds the two gifts, which
    // can be used offline together, although their senders share a name.
    tap("row0");
    tap("row1");
    EXPECT_EQ(heard, Names{"MessagesDialogOffline"});
    ASSERT_EQ(used.size(), 1U);
    EXPECT_EQ(used[0].friends.size(), 2U);

    player.network.setOnline(true);
    tap("row0");
    EXPECT_EQ(used.at(1).type, MESSAGE_ASK_LIVES);
    EXPECT_TRUE(player->inbox.messages().messages.empty());
}

TEST_F(FriendsDialogs, TheInboxReloadsWhenStaleOrToldTo) {
    dialogs.messages.show();
    EXPECT_NE(find("spinner"), nullptr);
    dialogs.messages.hide();
    settle();
    receive(*this, MESSAGE_SEND_MOVES, "Bo");

    dialogs.messages.show();
    settle();
    // The inbox was loaded a moment ago, so showing it again doesn't fetch the new message.
    EXPECT_EQ(find("row0"), nullptr);
    stage.root.broadcast(ApplicationSocialDataChanged{});
    // Arrives before the first reload has had time to finish; the message must still appear.
    stage.root.broadcast(ApplicationSocialDataChanged{});
    settle();
    EXPECT_NE(find("row0"), nullptr);
    EXPECT_EQ(player->inbox.messages().newCounter, 0);
}

TEST_F(FriendsDialogs, TheInvitationRecordsHowFarThePlayerWent) {
    dialogs.fbConnect.show();
    // Showing the dialog is already recorded, before any tap.
    EXPECT_EQ(player->dialogStates.dialogConnectFbState(), SocialTask::CreateDayTask);
    settle();
    tap("login");
    EXPECT_EQ(player->dialogStates.dialogConnectFbState(), SocialTask::ClickConnect);
}

TEST_F(FriendsDialogs, WelcomeKeepsAndSendsATrimmedNameOfTwentyCharacters) {
    const auto& accepted = collect<WelcomeDialogAccept>();
    dialogs.welcome.show();
    settle();
    for (const char* button : {"previous", "next", "next", "name"}) {
        tap(button);
    }
    // The limit of twenty counts the leading space and bar, which are trimmed only afterwards, so
    // eighteen characters remain.
    stage.stage.type(" |Константин Рождественский");
    stage.run(1600);
    EXPECT_EQ(dialogs.welcome.y(), -229);
    // Hidden in the middle of typing: the next show must be back at height 0 and still have the
    // name and the picture.
    dialogs.welcome.hide();

    dialogs.welcome.show();
    settle();
    EXPECT_EQ(dialogs.welcome.y(), 0);
    tap("accept");
    ASSERT_EQ(accepted.size(), 1U);
    EXPECT_EQ(accepted[0].name, "Константин Рождест");
    EXPECT_EQ(accepted[0].avatar, "2");
}

} // namespace

} // namespace lumora::test
