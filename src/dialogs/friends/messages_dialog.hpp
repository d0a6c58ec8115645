#pragma once

#include "dialogs/friends/friends_events.hpp"
#include "dialogs/friends/friends_sources.hpp"
#include "dialogs/modal_dialog.hpp"

namespace lumora {

class Inbox;
class InboxView;
class LevelFacts;
struct MessageGroup;

/// The inbox: friends' requests and gifts, a row for up to five of a kind.
class MessagesDialog : public ModalDialog {
public:
    /// An older list is loaded anew at the opening.
    static constexpr Millis MESSAGES_TIMEOUT = 10 * MS_PER_MINUTE;

    MessagesDialog(const UiKit& kit, const FriendsSources& sources, Inbox& inbox, const LevelFacts& levels,
                   const WallClock& clock)
        : ModalDialog("MessagesDialog", kit),
          sources_(sources),
          inbox_(inbox),
          levels_(levels),
          clock_(clock) {}

    void show();

private:
    void load();
    void drawRows();
    void use(const MessageGroup& group);
    void beforeHide() override { dispatch(MessagesDialogHide{}); }

    FriendsSources sources_;
    Inbox& inbox_;
    const LevelFacts& levels_;
    const WallClock& clock_;
    Handle<InboxView> view_;
    /// What arrives while the player is looking does not count as unread.
    bool reloadedWhileOpen_ = false;
};

} // namespace lumora
