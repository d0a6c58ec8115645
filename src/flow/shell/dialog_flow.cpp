/*
 * Passes dialog events to the stack and uses the size it returns to decide when the game pauses
 * and resumes. The pause for a delayed dialog waits on a timer, which is cancelled if the last
 * dialog closes first.
 */
#include "flow/shell/dialog_flow.hpp"

#include "core/application_events.hpp"
#include "dialogs/modal_dialog.hpp"
#include "flow/shell/app_lifecycle.hpp"
#include "flow/shell/dialogs_manager.hpp"

namespace lumora {
namespace {

/// The game runs on through this share of a dialog's delay, and stops just before the dialog is seen.
constexpr double UNPAUSED_SHARE = 0.8;

} // namespace

DialogFlow::DialogFlow(Node& root, DialogsManager& stack, AppLifecycle& lifecycle, Scheduler& scheduler)
    : root_(root), stack_(stack), lifecycle_(lifecycle), addDialogTimeout_(scheduler, root.lifetime()) {
    root.on<ModalDialogShow>([this](const ModalDialogShow& shown) { addDialog(shown); });
    root.on<ModalDialogHide>([this](const ModalDialogHide& hidden) { removeDialog(hidden); });
}

void DialogFlow::addDialog(const DialogEventData& data) {
    addDialogTimeout_.cancel();
    if (stack_.addDialog(data) > 1) {
        return;
    }
    if (data.dialogDelay > 0) {
        // The delay is in seconds and the timer takes milliseconds: a delay of 2 pauses the game
        // after 0.8 * 2 * 1000 = 1600 ms.
        addDialogTimeout_.after(UNPAUSED_SHARE * data.dialogDelay * MS_PER_SECOND,
                                [this] { addDialogFinal(); });
    } else {
        addDialogFinal();
    }
}

void DialogFlow::addDialogFinal() {
    root_.broadcast(ApplicationModalOverlayChanged{true});
    lifecycle_.applicationPause();
}

void DialogFlow::removeDialog(const DialogEventData& data) {
    // The dialog must leave the stack before `applicationResume`, which does nothing while one is
    // open. Cancelling the timer keeps a dialog closed during its delay from pausing the game
    // after it has resumed.
    if (stack_.removeDialog(data) == 0) {
        addDialogTimeout_.cancel();
        root_.broadcast(ApplicationModalOverlayChanged{false});
        lifecycle_.applicationResume();
    }
}

} // namespace lumora
