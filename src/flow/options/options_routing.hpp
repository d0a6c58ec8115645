#pragma once

namespace lumora {

class Account;
class HelpDialog;
class LevelRoad;
class Links;
class Main;
class Node;
class OptionsDialog;
class Preferences;
class ScreenSwitcher;
class SoundManager;
class Store;
class SupportMail;

/// Answers the options button, the options and help dialogs and the booster bar, and holds the rule for what
/// "back" means on each screen.
class OptionsRouting {
public:
    struct Services {
        ScreenSwitcher& switcher;
        LevelRoad& road;
        const Main& main;
        Preferences& preferences;
        const Account& account;
        SoundManager& sounds;
        Store& store;
        Links& links;
        SupportMail& support;
        OptionsDialog& optionsDialog;
        HelpDialog& helpDialog;
    };

    OptionsRouting(Node& root, const Services& services);

private:
    void routeOptions(Node& root);
    void routeHelp(Node& root);
    void routeBoosterBar(Node& root);

    void optionsMusicChangeState(bool on);
    void optionsSoundChangeState(bool on);
    void buttonOptionsExit();

    Services services_;
};

} // namespace lumora
