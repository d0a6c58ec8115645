#pragma once

#include "dialogs/friends/connection_dialog.hpp"

namespace lumora {

class Analytics;
class ConnectionWait;
class DayTasksManager;
class DayTaskWin;
class Menu;
class OffersQueue;
class Reachability;
class SaveManager;
class SocialManager;

/// Who the player is to others: logging in to the social network and out of it, the prize for doing so, and
/// the name and avatar of a player who does not.
class SocialFlow {
public:
    struct Services {
        SocialManager& social;
        SaveManager& save;
        const Reachability& network;
        Analytics& analytics;
        OffersQueue& offers;
        DayTasksManager& dayTasks;
        ConnectionWait& wait;
        Menu& menu;
        ConnectionDialog& connectDialog;
        DayTaskWin& prizeDialog;
    };

    SocialFlow(Node& root, const Services& services);

private:
    void hearSocialManager();
    void menuConnectClick();
    void finishConnecting(ConnectionDialog::Mode outcome);
    void socialStatusChanged();
    void connectDialogHide();

    Node& root_;
    Services services_;
};

} // namespace lumora
