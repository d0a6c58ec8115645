/*
 * Joins the session, which logs in and out, to the loader, which fills the lists, and turns their
 * results into events for the rest of the game. A login counts here only once its data have
 * loaded: `loggedIn_` is set after the load, and a failed load after a login by the player is
 * undone by a logout. A restored login takes the same path but reports no failure. Requests to
 * friends go out by two routes, the network's dialog and the inbox.
 */
#include "services/social/social_manager.hpp"

#include "core/application_events.hpp"
#include "core/config/config_store.hpp"
#include "core/social/inbox.hpp"
#include "core/text/local.hpp"
#include "core/text/string_ids.hpp"
#include "platform/http/backend_origin.hpp"

namespace lumora {
namespace {

struct RequestKind {
    FriendRequestType type;
    /// Empty for what travels through the network alone.
    std::string_view message;
    std::string_view title;
    std::string_view text;
};

using enum FriendRequestType;
using namespace strings;

// Each `FriendRequestType` needs a row here, since `requestFriends` uses the result of its search
// without testing for a miss. Kinds with an empty message never reach the inbox.
constexpr RequestKind REQUEST_KINDS[] = {
    {Invite, {}, SOCIAL_INVITE_TITLE, SOCIAL_INVITE_TEXT},
    {AskLives, MESSAGE_ASK_LIVES, SOCIAL_HELPHEART_TITLE, SOCIAL_HELPHEART_TEXT},
    {SendLives, MESSAGE_SEND_LIVES, SOCIAL_SENDLIVES_TITLE, SOCIAL_SENDLIVES_TEXT},
    {SendMoves, MESSAGE_SEND_MOVES, SOCIAL_SENDMOVES_TITLE, SOCIAL_SENDMOVES_TEXT},
    {SendBossMoves, MESSAGE_SEND_BOSSLIVES, SOCIAL_HELP_WITH_BOSS_TITLE, SOCIAL_HELP_WITH_BOSS_TEXT},
    {SendThanks, {}, SOCIAL_SENDTHANKS_TITLE, SOCIAL_SENDTHANKS_TEXT},
};

// Recipients without a social id are skipped: "12", "" and "34" give "12,34". If none has one, the
// result is empty.
std::string joinedSocialIds(const std::vector<RequestRecipient>& recipients) {
    std::string joined;
    for (const RequestRecipient& recipient : recipients) {
        if (!recipient.fbId.empty()) {
            joined += (joined.empty() ? "" : ",") + recipient.fbId;
        }
    }
    return joined;
}

// Unlike the social ids, empty row ids are kept, so the result has one entry for each recipient,
// in order.
std::vector<std::string> rowIds(const std::vector<RequestRecipient>& recipients) {
    std::vector<std::string> ids;
    std::ranges::transform(recipients, std::back_inserter(ids), &RequestRecipient::objectId);
    return ids;
}

SocialSession::Record sessionRecord(const SocialManager::Record& record) {
    return {record.config, record.account, record.socialLists, record.sync};
}

// Filled by position, so the order must follow the fields of `SocialDataLoader::Record`.
SocialDataLoader::Record loaderRecord(const SocialManager::Record& record) {
    return {record.account, record.socialLists, record.socialLink};
}

} // namespace

SocialManager::SocialManager(const Services& services)
    : Node("SocialManager"),
      services_(services),
      session_(services.network, sessionRecord(services.record), services.analytics, services.scheduler,
               services.log),
      loader_(services.network, loaderRecord(services.record), services.database, services.analytics,
              services.random, originOf(services.settings.text("social.picture_url"))) {
    setVisible(false);
    setTouchable(false);
    // The session pauses its time-outs while the game is in the background.
    on<ApplicationActivate>([this] { session_.setActive(true); });
    on<ApplicationDeactivate>([this] { session_.setActive(false); });

    // Connected before `init()` runs, because a login that the network already holds makes the
    // session emit `restored` within that call.
    session_.restored.connect(lifetime(), [this] {
        loader_.loadAllData([this](bool loaded) {
            if (loaded) {
                onLoaded();
            }
        });
    });
}

// The base friends are asked for first and on their own, so they come even where the session finds
// the network unsupported and stops.
void SocialManager::init() {
    loader_.loadBaseFriends([this] { dispatch(SocialManagerStatusAndDataChanged{}); });
    session_.init();
}

void SocialManager::loginByUser() {
    session_.loginSocial([this](bool success) {
        if (!success) {
            return dispatch(SocialManagerFbConnectionError{"onLoginError"});
        }
        // The network login alone is not enough; without the profile and friends it is taken back.
        loader_.loadAllData([this](bool loaded) {
            if (!loaded) {
                return undoLogin();
            }
            // The status and data events go out before the "Complete" event, so whoever hears the
            // latter finds the login fully in place.
            onLoaded();
            dispatch(SocialManagerLoginComplete{});
        });
    });
}

void SocialManager::logoutByUser() {
    logout([this] { dispatch(SocialManagerLogoutComplete{}); });
}

void SocialManager::onLoaded() {
    setLoggedIn(true);
    dispatch(SocialManagerStatusAndDataChanged{});
}

// If this logout fails as well, `logout` reports "onLogoutError" in place of the text given here,
// so the player gets one error and not two.
void SocialManager::undoLogin() {
    logout([this] { dispatch(SocialManagerFbConnectionError{"onLogoutSuccessWithError"}); });
}

// On failure `loggedIn_` keeps its value and `loggedOut` is not called, but a load that was
// running stays cancelled.
void SocialManager::logout(std::function<void()> loggedOut) {
    // A load that ended after the logout would mark the player as logged in again.
    loader_.cancel();
    session_.logoutSocial([this, loggedOut = std::move(loggedOut)](bool success) {
        if (!success) {
            return dispatch(SocialManagerFbConnectionError{"onLogoutError"});
        }
        setLoggedIn(false);
        loggedOut();
    });
}

// Only a real change is announced. When a first login is undone, `loggedIn_` was never set, so no
// status event is sent.
void SocialManager::setLoggedIn(bool loggedIn) {
    if (std::exchange(loggedIn_, loggedIn) != loggedIn) {
        dispatch(SocialManagerStatusChanged{loggedIn});
    }
}

void SocialManager::requestFriends(const FriendRequestData& request) {
    const RequestKind& kind = *std::ranges::find(REQUEST_KINDS, request.type, &RequestKind::type);
    if (loggedIn_) {
        const Local& local = services_.local;
        // The text comes before the title here, the reverse of their order in `RequestKind`.
        showGameRequest({local.text(kind.text), local.text(kind.title), joinedSocialIds(request.friends)});
    } else {
        services_.analytics.attention({"SocialManager", "requestFriends", "not logged"});
    }
    // Outside the login test on purpose of the two routes: a `SendLives` reaches the inbox even
    // when logged out, whereas an `Invite` then leaves only a note in the analytics.
    if (!kind.message.empty()) {
        services_.record.inbox.sendMessages(rowIds(request.friends), kind.message);
    }
}

// The outcome is only reported, not returned. Exceptions are caught here so that `requestFriends`
// still goes on to send the inbox messages.
void SocialManager::showGameRequest(const SocialNetwork::GameRequest& request) {
    using enum SocialNetwork::Outcome;
    Analytics& analytics = services_.analytics;
    try {
        services_.network.showGameRequest(lifetime(), request, [&analytics](auto outcome, const auto& error) {
            if (outcome == Cancelled) {
                analytics.warning({"SocialManager", "requestFriends", "cancel by user"});
            } else if (outcome == Failed) {
                analytics.warning({"SocialManager", "requestFriends", "failed", error});
            }
        });
    } catch (const std::exception& error) {
        analytics.error({"SocialManager", "requestFriends", "catch error", error.what()}, {0});
    }
}

// Depends on an initialized session only, not on a login.
void SocialManager::requestFriendsNative() {
    if (session_.initialized()) {
        const InviteData& invite = services_.record.config->inviteData;
        services_.network.showAppInvite(invite.fbAppLink, invite.image);
    }
}

} // namespace lumora
