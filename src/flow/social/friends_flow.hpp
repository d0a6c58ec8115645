#pragma once

namespace lumora {

class Analytics;
class AskMyFriendDialog;
class ErrorDialog;
class FriendsHelp;
class Lives;
class MessagesDialog;
class Node;
class Reachability;
class SocialLists;
class SocialManager;
struct MessagesDialogUseMessage;

/// What passes between players: invitations, pleas for help, the help itself, and thanks for it.
class FriendsFlow {
public:
    /// The parts of the player's record that friends are read from, and their help is paid into.
    struct Record {
        const SocialLists& socialLists;
        Lives& lives;
        FriendsHelp& friendsHelp;
    };

    struct Services {
        SocialManager& social;
        Record record;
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
