#pragma once

namespace lumora {

class DialogsManager;
class Main;
class Node;
class Notifications;
class SaveManager;
struct UiKit;

/// Pauses and resumes the game, and follows it into the background and back. Pauses are not counted: each is
/// broadcast, and only an open dialog holds a resume back.
class AppLifecycle {
public:
    struct Services {
        const UiKit& kit;
        Main& main;
        SaveManager& save;
        Notifications& notifications;
        const DialogsManager& dialogs;
    };

    AppLifecycle(Node& root, const Services& services);

    void applicationPause();
    void applicationResume();

private:
    void applicationActivate();
    void applicationDeactivate();
    void remindOfLives();

    Node& root_;
    Services services_;
    /// A screen has been shown.
    bool started_ = false;
};

} // namespace lumora
