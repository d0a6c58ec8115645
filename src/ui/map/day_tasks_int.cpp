/*
 * Shows the day tasks button once OPENDAYTASK_LEVEL has a score. The stored state goes from Locked
 * to Unlocked in updateState and to Opened on a click.
 */
#include "ui/map/day_tasks_int.hpp"

#include "core/record/day_task_store.hpp"
#include "core/record/scores.hpp"
#include "ui/map/map_widget_events.hpp"

namespace lumora {
namespace {

constexpr Size TOUCH_AREA{200, 200};

} // namespace

DayTasksInt::DayTasksInt(const UiKit& kit, DayTaskStore& tasks, const Scores& scores)
    : tasks_(tasks),
      scores_(scores),
      button_(kit.pictureButton(*this, "tasks", assets::DAYTASKS_INT_ICON)),
      badge_(add<RedSignInt>(kit, "!")) {
    addTouchArea(button_, centredOn(button_.pivot(), TOUCH_AREA));
    kit.onClick(button_, [this] {
        tasks_.setDayIntState(DayIntState::Opened);
        dispatch(DayTasksShow{});
        // Runs after the dispatch, so the badge reflects what the listeners have changed by then.
        updateState();
    });
    updateState();
}

void DayTasksInt::updateState() {
    if (scores_.score(OPENDAYTASK_LEVEL) > 0 && tasks_.dayIntState() == DayIntState::Locked) {
        tasks_.setDayIntState(DayIntState::Unlocked);
    }
    setVisible(tasks_.dayIntState() != DayIntState::Locked);
    // Once opened, the badge stays while some task's show is false. An empty task list gives no
    // badge.
    badge_.setVisible(tasks_.dayIntState() == DayIntState::Unlocked ||
                      !std::ranges::all_of(tasks_.tasks(), &DayTask::show));
}

} // namespace lumora
