#pragma once

namespace lumora {

class Analytics;
class AskMyFriendDialog;
class ErrorDialog;
class MessagesDialog;
class Node;
class Reachability;
class SaveManager;
class SocialManager;
struct MessagesDialogUseMessage;

/// What passes between players: invitations, pleas for help, the help itself, and thanks for it.
class FriendsFlow {
public:
    struct Services {
        SocialManager& social;
        SaveManager& save;
        const Reachability& network;
        Analytics& analytics;
        AskMyFriendDialog& askDialog;
        MessagesDialog& messagesDialog;
        ErrorDialog& errorDialog;
    };

    FriendsFlow(Node& root, const Services& services);

private:
    void askLives();
    void inviteClick();
    void messagesShow();
    void useMessages(const MessagesDialogUseMessage& used);

    Services services_;
};

} // namespace lumora
