#pragma once

#include "core/record/day_task.hpp"
#include "dialogs/modal_dialog.hpp"

#include <array>
#include <vector>

namespace lumora {

/// Bubbles once the cards are drawn, so that the tasks can be marked as seen.
struct DayTasksDialogShow {
    static constexpr std::string_view NAME = "DayTasksDialogShow";
};

/// `id` is the task's place in the list. Answer with `dialogUdateAfterReset`.
struct DayTasksDialogResetTask {
    static constexpr std::string_view NAME = "DayTasksDialogResetTask";
    int id = 0;
};

class TaskCard;

/// Lists the daily tasks, and offers to replace one of them.
class DayTasksDialog : public ModalDialog {
public:
    static constexpr int MAX_TASKS = 3;

    explicit DayTasksDialog(const UiKit& kit) : ModalDialog("DayTasksDialog", kit) {}

    /// A task can be replaced once a day has passed since the list last changed.
    void show(const std::vector<DayTask>& tasks, int passedDays);
    /// Fills the slot that was emptied. No further task can be replaced in this showing.
    void dialogUdateAfterReset(const std::vector<DayTask>& tasks);

private:
    void fillSlots(const std::vector<DayTask>& tasks);
    void addResetButton(int slot);

    Handle<Node> cardLayer_;
    std::array<Handle<Node>, MAX_TASKS> resetButtons_;
    std::array<Handle<TaskCard>, MAX_TASKS> cards_;
};

} // namespace lumora
