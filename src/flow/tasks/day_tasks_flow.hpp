#pragma once

#include "flow/tasks/day_tasks_manager.hpp"

#include <functional>

namespace lumora {

class Analytics;
class DayTasksDialog;
class DayTasksProgressInfo;
class DayTaskWin;
class Node;
class StoreCatalogue;
struct UiKit;

/// Shows the daily tasks: their list, and after a level a dialog for each one won and a toast for each one
/// that has advanced.
class DayTasksFlow {
public:
    struct Services {
        DayTasksManager& tasks;
        const StoreCatalogue& catalogue;
        Analytics& analytics;
        DayTasksDialog& listDialog;
        DayTaskWin& winDialog;
    };

    DayTasksFlow(Node& root, const UiKit& kit, const Services& services);

    /// Calls `complete` when the last reward has been closed; at once when there is none.
    void processedDayTasks(const StatsData& stats, bool levelWon, std::function<void()> complete);

private:
    void dayTasksShow();
    void dayTasksDialogResetTask(int slot);
    void showProgressDialog();
    void dayTaskDialogWinShow(const DayTask& task);

    Services services_;
    DayTasksProgressInfo& toasts_;
    /// What is still to be shown of the last level.
    DayTasksManager::Outcome pending_;
    std::function<void()> complete_;
};

} // namespace lumora
