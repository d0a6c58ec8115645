/*
 * Turns a click on a connect button into a login or logout, and the social manager's answer into
 * an updated button, an ended wait and a result dialog. The request and its answer are separate
 * events: a click opens the wait, and whichever outcome arrives closes it through
 * finishConnecting. The prize comes later still, when the connection dialog is hidden, and depends
 * on the login state and the stored dialog state at that moment. Changes of account are passed on
 * to the rest of the game as Application events broadcast from the root.
 */
#include "flow/social/social_flow.hpp"

#include "core/application_events.hpp"
#include "core/config/config_store.hpp"
#include "core/ports/analytics.hpp"
#include "core/record/account.hpp"
#include "core/record/boosters.hpp"
#include "core/record/coins.hpp"
#include "core/record/dialog_states.hpp"
#include "dialogs/friends/friends_events.hpp"
#include "dialogs/level/level_events.hpp"
#include "dialogs/tasks/day_task_win.hpp"
#include "flow/menu/menu.hpp"
#include "flow/menu/menu_events.hpp"
#include "flow/offers/offers_queue.hpp"
#include "flow/shell/connection_wait.hpp"
#include "flow/shell/listening.hpp"
#include "flow/tasks/day_tasks_manager.hpp"
#include "platform/http/reachability.hpp"
#include "services/social/social_events.hpp"
#include "services/social/social_manager.hpp"

namespace lumora {

SocialFlow::SocialFlow(Node& root, const Services& services) : root_(root), services_(services) {
    onAny<MenuConnectClick, ModalDialogConnectClick, MessagesDialogConnectClick, FbConnectDialogConnectClick>(
        root, [this] { menuConnectClick(); });
    root.on<ConnectionDialogHide>([this] { connectDialogHide(); });
    root.on<WelcomeDialogAccept>([this](const WelcomeDialogAccept& choice) {
        services_.record.account.changeNameAndAvatar(choice.name, choice.avatar);
        root_.broadcast(ApplicationSocialDataChanged{});
    });
    hearSocialManager();
}

void SocialFlow::hearSocialManager() {
    root_.on<SocialManagerLoginComplete>([this] {
        services_.analytics.event("LOGIN", {services_.record.account.lastLoginDate()});
        finishConnecting(ConnectionDialog::CONNECT_SUCCESS);
    });
    root_.on<SocialManagerLogoutComplete>([this] {
        services_.analytics.event("LOGOUT");
        finishConnecting(ConnectionDialog::CONNECT_FB_DISCONNECTED);
    });
    root_.on<SocialManagerFbConnectionError>([this](const SocialManagerFbConnectionError& error) {
        services_.analytics.attention({"Application", "socialError", "fail log-in/out", error.errorText});
        finishConnecting(ConnectionDialog::CONNECT_FB_FAILED);
    });
    root_.on<SocialManagerStatusChanged>([this] { socialStatusChanged(); });
    relay<SocialManagerStatusAndDataChanged, ApplicationSocialDataChanged>(root_);
}

void SocialFlow::menuConnectClick() {
    // This check comes before the wait begins: without a request no outcome would follow to end
    // it.
    if (!services_.network.online()) {
        services_.connectDialog.show(ConnectionDialog::CONNECT_INTERNET_FAILED);
        return;
    }
    // The wait is opened before the request, so that it is already there to be ended however soon
    // the answer comes.
    services_.wait.begin(ConnectionWait::Awaited::SocialNetwork);
    // The one button serves both ways, and the current login state decides which is meant.
    if (services_.social.loginStatus()) {
        services_.social.logoutByUser();
    } else {
        services_.social.loginByUser();
    }
}

// The common end of success, logout and failure. The button is set from the manager's real state
// and not from the outcome, so after a failed logout it still shows a player who is logged in.
void SocialFlow::finishConnecting(ConnectionDialog::Mode outcome) {
    services_.menu.updateButtonConnect(services_.social.loginStatus());
    services_.wait.end(ConnectionWait::Awaited::SocialNetwork);
    services_.connectDialog.show(outcome);
}

void SocialFlow::socialStatusChanged() {
    services_.offers.noteLoginChange();
    services_.menu.updateButtonConnect(services_.social.loginStatus());
    // Another account has another balance.
    services_.record.coins.getCoins(root_.lifetime().guard(
        [this](int /*balance*/, bool /*success*/) { root_.broadcast(ApplicationStoreCoinsUpdated{}); }));
    // This does not wait for the balance requested above, which is announced by its own event when
    // it arrives.
    root_.broadcast(ApplicationSocialStatusChanged{});
}

/// A player who has linked their account gets one prize at most: the daily task's, or else the offer's.
void SocialFlow::connectDialogHide() {
    // Runs whenever the dialog closes, after a failure or a logout too, so the account and the
    // login are both checked before a prize is considered.
    Record& record = services_.record;
    if (record.account.fbID().empty() || !services_.social.loginStatus()) {
        return;
    }
    // Read before the next line overwrites the state, or the promise would be lost. The new state
    // is stored even if no prize follows, so hiding the dialog a second time finds no promise.
    const bool promised = record.dialogStates.dialogConnectFbState() == SocialTask::ClickConnect;
    record.dialogStates.setDialogConnectFbState(SocialTask::UserWinPrize);

    // winLoginTask has already added its boosters to the record, so here they are only shown; the
    // offer's award below has to be added first.
    if (const std::optional<DayTask> task = services_.dayTasks.winLoginTask()) {
        services_.prizeDialog.show({task->bonus, task->quantity});
    } else if (promised) {
        const ConnectAward award = record.config->awardFacebookConnect;
        record.boosters.add(award.type, award.quantity);
        services_.prizeDialog.show({award.type, award.quantity});
    }
}

} // namespace lumora
