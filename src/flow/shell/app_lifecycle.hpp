#pragma once

namespace lumora {

class DatabaseSync;
class DialogsManager;
class Lives;
class Main;
class Node;
class Notifications;
struct UiKit;

/// Pauses and resumes the game, and follows it into the background and back. Pauses are not counted: each is
/// broadcast, and only an open dialog holds a resume back.
class AppLifecycle {
public:
    /// The parts of the player's record that a pause sends to the database, and a stay away counts lives by.
    struct Record {
        Lives& lives;
        DatabaseSync& sync;
    };

    struct Services {
        const UiKit& kit;
        Main& main;
        Record record;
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
