#pragma once

#include "dialogs/friends/connection_dialog.hpp"

namespace lumora {

class Account;
class Analytics;
class Boosters;
class Coins;
class ConfigStore;
class ConnectionWait;
class DayTaskWin;
class DayTasksManager;
class DialogStates;
class Menu;
class OffersQueue;
class Reachability;
class SocialManager;

/// Who the player is to others: logging in to the social network and out of it, the prize for doing so, and
/// the name and avatar of a player who does not.
class SocialFlow {
public:
    /// The parts of the player's record that a login changes, and its prize is paid into.
    struct Record {
        Account& account;
        Coins& coins;
        DialogStates& dialogStates;
        Boosters& boosters;
        const ConfigStore& config;
    };

    struct Services {
        SocialManager& social;
        Record record;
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
