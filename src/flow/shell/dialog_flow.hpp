#pragma once

#include "platform/timer.hpp"

namespace lumora {

class AppLifecycle;
class DialogsManager;
class Node;
struct DialogEventData;

/// Feeds every opening and closing to the dialog stack, and pauses the game from the first to the last.
class DialogFlow {
public:
    DialogFlow(Node& root, DialogsManager& stack, AppLifecycle& lifecycle, Scheduler& scheduler);

private:
    void addDialog(const DialogEventData& data);
    void addDialogFinal();
    void removeDialog(const DialogEventData& data);

    Node& root_;
    DialogsManager& stack_;
    AppLifecycle& lifecycle_;
    Timer addDialogTimeout_;
};

} // namespace lumora
