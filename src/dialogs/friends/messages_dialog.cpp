/*
 * Draws the stored inbox, fetching it first when it is too old, and turns pressed rows into
 * events. All drawing goes through `drawRows`, which reads the inbox afresh, so a row disappears
 * by deleting its messages and drawing again.
 */
#include "dialogs/friends/messages_dialog.hpp"

#include "core/application_events.hpp"
#include "core/ports/level_facts.hpp"
#include "core/social/inbox.hpp"
#include "core/social/social_lists.hpp"
#include "dialogs/friends/inbox_view.hpp"
#include "dialogs/parts/dialog_page.hpp"
#include "platform/http/reachability.hpp"

namespace lumora {
namespace {

constexpr Size FRAME{1300, 1800};

} // namespace

void MessagesDialog::show() {
    auto& view = newPage().add<InboxView>(kit(), sources_.avatars);
    view_ = view;
    view.setLoggedIn(sources_.socialLists.loginStatus());
    view.chosen.connect(view.lifetime(), [this](const MessageGroup& group) { use(group); });
    view.on<ApplicationSocialDataChanged>([this] {
        reloadedWhileOpen_ = true;
        view_->setLoggedIn(sources_.socialLists.loginStatus());
        load();
    });

    reloadedWhileOpen_ = false;
    // A list nine minutes old is drawn as it stands; one of eleven minutes is fetched again.
    if (clock_.now() - inbox_.messages().timestamp > MESSAGES_TIMEOUT) {
        load();
    } else {
        drawRows();
    }
    ModalDialog::show({text(strings::DIALOG_MESSAGES), FRAME});
    dispatch(MessagesDialogShow{});
}

void MessagesDialog::load() {
    view_->showLoading();
    // The guard ties the reply to this page, so one that arrives after the page is gone draws
    // nothing.
    inbox_.getMessages(view_->lifetime().guard([this](const MessagesData&) { drawRows(); }),
                       sources_.socialLists.loginStatus() ? FriendsType::Social : FriendsType::Base);
}

void MessagesDialog::drawRows() {
    const SortedInbox sorted = groupMessages(inbox_.messages().messages);
    for (const std::string& id : sorted.dropped) {
        inbox_.deleteMessage(id);
    }
    view_->showRows(sorted.groups, {levels_.nextMovesLevel(), levels_.nextBossLevel()});
    if (reloadedWhileOpen_) {
        inbox_.resetCountMessages();
    }
}

void MessagesDialog::use(const MessageGroup& group) {
    // Tested before anything is deleted, so that a request keeps its row while offline. Gifts go
    // on without a connection.
    if (group.kind.request && !sources_.network.online()) {
        dispatch(MessagesDialogOffline{});
        return;
    }
    // Messages are deleted and the rows redrawn before the event goes out, so its listeners find
    // an inbox without them.
    for (const FriendMessage& message : group.messages) {
        inbox_.deleteMessage(message.objectId);
    }
    drawRows();
    sources_.report("DIALOG_SUCCESS", name(), group.kind.type, group.messages.size());
    dispatch(MessagesDialogUseMessage{std::string(group.kind.type), group.messages});
}

} // namespace lumora
