#pragma once

#include "dialogs/friends/message_groups.hpp"
#include "ui/ui_kit.hpp"

namespace lumora {

class AvatarManager;
class ScrollWidget;

/// The page of the inbox: the list with its spinner and its note for no messages, and under it the prompt to
/// log in, whose button sends `MessagesDialogConnectClick`.
class InboxView : public Node {
public:
    /// The levels for which gifts of moves and of help against a boss will count.
    struct GiftLevels {
        LevelId moves;
        LevelId boss;
    };

    InboxView(const UiKit& kit, AvatarManager& avatars);

    void setLoggedIn(bool loggedIn);
    void showLoading();
    void showRows(const std::vector<MessageGroup>& groups, GiftLevels levels);

    /// A row's button was pressed.
    Signal<MessageGroup> chosen;

private:
    void addLoginPrompt();
    void addRow(Node& row, const MessageGroup& group, std::size_t index);
    void addSenders(Node& faces, const MessageGroup& group, double top);

    const UiKit& kit_;
    AvatarManager& avatars_;
    ScrollWidget& list_;
    Node& emptyNote_;
    Image& spinner_;
    Node& loginPrompt_;
};

} // namespace lumora
