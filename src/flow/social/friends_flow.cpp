/*
 * Routes invitations, requests for help and replies between the dialogs and SocialManager. Most
 * events open a dialog or pass a request on, with a network check first where lives are asked for.
 * Used messages take the longest path: useMessages pays the help into the player's record, then
 * finds the fitting answer in REPLIES and sends it to the same friends. The flow keeps no state of
 * its own beyond its services.
 */
#include "flow/social/friends_flow.hpp"

#include "core/ports/analytics.hpp"
#include "core/record/friends_help.hpp"
#include "core/record/lives.hpp"
#include "core/social/social_lists.hpp"
#include "dialogs/friends/ask_my_friend_dialog.hpp"
#include "dialogs/friends/friends_events.hpp"
#include "dialogs/friends/messages_dialog.hpp"
#include "dialogs/level/level_events.hpp"
#include "dialogs/notices/error_dialog.hpp"
#include "dialogs/shop/shop_events.hpp"
#include "flow/shell/listening.hpp"
#include "platform/http/reachability.hpp"
#include "services/social/social_manager.hpp"
#include "ui/map/map_widget_events.hpp"

#include <algorithm>

namespace lumora {
namespace {

struct Reply {
    std::string_view message;
    FriendRequestType type;
};

// Pairs a used message with the request that answers it. A plea is answered with the help it asks
// for, and help with thanks. Thanks have no entry, so the exchange ends there.
constexpr std::array<Reply, 6> REPLIES{{
    {MESSAGE_ASK_LIVES, FriendRequestType::SendLives},
    {MESSAGE_ASK_MOVES, FriendRequestType::SendMoves},
    {MESSAGE_ASK_BOSSLIVES, FriendRequestType::SendBossMoves},
    {MESSAGE_SEND_LIVES, FriendRequestType::SendThanks},
    {MESSAGE_SEND_MOVES, FriendRequestType::SendThanks},
    {MESSAGE_SEND_BOSSLIVES, FriendRequestType::SendThanks},
}};

} // namespace

FriendsFlow::FriendsFlow(Node& root, const Services& services) : services_(services) {
    onAny<HeartIntAskHeart, LivesEndedDialogFbClick>(root, [this] { askLives(); });
    root.on<LivesEndedDialogLivesAdded>([this] {
        // The player has asked for nothing, so there is no error to tell of.
        if (services_.network.online()) {
            askLives();
        }
    });
    root.on<AskMyFriendDialogAskSelectFriend>(
        [this](const FriendRequestData& request) { services_.social.requestFriends(request); });
    root.on<AskMyFriendDialogAskInviteFriend>([this] { services_.social.requestFriendsNative(); });
    root.on<ModalDialogInviteClick>([this] { inviteClick(); });
    root.on<MessagesShow>([this] { messagesShow(); });
    root.on<MessagesDialogUseMessage>([this](const MessagesDialogUseMessage& used) { useMessages(used); });
    root.on<MessagesDialogOffline>([this] { services_.errorDialog.show(ErrorDialog::ERROR_INTERNET); });
}

void FriendsFlow::askLives() {
    if (services_.network.online()) {
        services_.askDialog.show(FriendRequestType::AskLives);
    } else {
        services_.errorDialog.show(ErrorDialog::ERROR_INTERNET);
    }
}

void FriendsFlow::inviteClick() {
    // With nobody in the list to choose from, the dialog would be empty, so the native request
    // takes its place.
    if (services_.record.socialLists.friends(FriendList::InviteFriends).empty()) {
        services_.social.requestFriendsNative();
    } else {
        services_.askDialog.show(FriendRequestType::Invite);
    }
}

void FriendsFlow::messagesShow() {
    Analytics& analytics = services_.analytics;
    analytics.event("DIALOG_SHOW",
                    {services_.social.loginStatus() ? 1 : 0, ABSENT, ABSENT, analytics.daysFromInstall()},
                    {"MessagesDialog"});
    services_.messagesDialog.show();
}

// Lives are counted by sender: a message used for 3 friends gives 3 lives. Extra moves and boss
// lives are set once, however many friends sent them. A plea matches none of these branches, so it
// pays nothing and just gets its reply.
void FriendsFlow::useMessages(const MessagesDialogUseMessage& used) {
    Record& record = services_.record;
    if (used.type == MESSAGE_SEND_LIVES) {
        record.lives.give(static_cast<int>(used.friends.size()));
    } else if (used.type == MESSAGE_SEND_MOVES) {
        record.friendsHelp.setMovesAdditional();
    } else if (used.type == MESSAGE_SEND_BOSSLIVES) {
        record.friendsHelp.setBossliveAdditional();
    }

    // The search compares the message field of the entries. A type without an entry yields end()
    // and sends nothing.
    if (const auto* reply = std::ranges::find(REPLIES, used.type, &Reply::message); reply != REPLIES.end()) {
        services_.social.requestFriends({reply->type, {used.friends.begin(), used.friends.end()}});
    }
}

} // namespace lumora
