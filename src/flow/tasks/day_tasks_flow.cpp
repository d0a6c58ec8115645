/*
 * Connects the daily task manager to its dialogs and toasts. After a level the manager's outcome
 * is kept in pending_ and worked off by showProgressDialog, one won task per call, with
 * DayTaskWinShowProgress asking for the next. When no win is left, the advanced tasks go out as
 * toasts together and the caller's callback runs.
 */
#include "flow/tasks/day_tasks_flow.hpp"

#include "core/ports/analytics.hpp"
#include "dialogs/tasks/day_task_win.hpp"
#include "dialogs/tasks/day_tasks_dialog.hpp"
#include "services/store/store_catalogue.hpp"
#include "ui/map/map_widget_events.hpp"
#include "ui/overlays/day_tasks_progress_info.hpp"

#include <utility>

namespace lumora {

DayTasksFlow::DayTasksFlow(Node& root, const UiKit& kit, const Services& services)
    : services_(services), toasts_(root.add<DayTasksProgressInfo>(kit)) {
    root.on<DayTasksShow>([this] { dayTasksShow(); });
    root.on<DayTasksDialogShow>([this] { services_.tasks.setShowTasks(); });
    root.on<DayTasksDialogResetTask>(
        [this](const DayTasksDialogResetTask& request) { dayTasksDialogResetTask(request.id); });
    root.on<DayTaskWinShowProgress>([this] { showProgressDialog(); });
}

// The manager has already paid the wins when this shows them. With two won and one advanced, the
// first win shows now, the second on the next event, and the toast and `complete` on the one
// after.
void DayTasksFlow::processedDayTasks(const StatsData& stats, bool levelWon, std::function<void()> complete) {
    pending_ = services_.tasks.processedDayTasks(stats, levelWon);
    complete_ = std::move(complete);
    showProgressDialog();
}

void DayTasksFlow::dayTasksShow() {
    Analytics& analytics = services_.analytics;
    analytics.event("DIALOG_SHOW", {ABSENT, ABSENT, ABSENT, analytics.daysFromInstall()}, {"DayTasksDialog"});
    services_.listDialog.show(services_.tasks.tasks(), services_.tasks.getPassedDays());
}

void DayTasksFlow::dayTasksDialogResetTask(int slot) {
    services_.tasks.resetAndReplacingTask(slot);
    services_.listDialog.dialogUdateAfterReset(services_.tasks.tasks());
    // The new task appears in a list that is already open, so it is marked as seen here.
    services_.tasks.setShowTasks();
}

void DayTasksFlow::showProgressDialog() {
    if (!pending_.won.empty()) {
        // Copied, because the erase below destroys the original.
        const DayTask task = pending_.won.front();
        pending_.won.erase(pending_.won.begin());
        dayTaskDialogWinShow(task);
        return;
    }
    if (!pending_.advanced.empty()) {
        toasts_.show(std::exchange(pending_.advanced, {}));
    }
    // The member is emptied before the call, so `complete` may itself start another round without
    // its new callback being wiped. An event that comes with nothing pending finds null and does
    // nothing.
    if (const std::function<void()> complete = std::exchange(complete_, nullptr)) {
        complete();
    }
}

void DayTasksFlow::dayTaskDialogWinShow(const DayTask& task) {
    const std::string title = services_.catalogue.getProductForLocalID(task.bonus).value_or(Product()).title;
    services_.analytics.event(
        "DAILYTASK_BONUS", {task.bonus.value(), task.quantity, ABSENT, services_.analytics.daysFromInstall()},
        {title});
    services_.winDialog.show({task.bonus, task.quantity, true});
}

} // namespace lumora
