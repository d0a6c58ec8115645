/*
 * Holds the rules for filling, advancing, paying and replacing daily tasks, while the tasks
 * themselves live in the player's record. Each change is made on a copy of the list, which is then
 * stored whole. The saved date is what createDayTasks measures the wait for new tasks from, so a
 * draw or a win after a level starts that wait afresh.
 */
#include "flow/tasks/day_tasks_manager.hpp"

#include "core/config/config_store.hpp"
#include "core/day_arithmetic.hpp"
#include "core/record/account.hpp"
#include "core/record/boosters.hpp"
#include "core/record/day_task_store.hpp"
#include "core/record/dialog_states.hpp"
#include "flow/tasks/task_draw.hpp"
#include "flow/tasks/task_progress.hpp"

#include <algorithm>

namespace lumora {

const std::vector<DayTask>& DayTasksManager::tasks() const {
    return record_.dayTasks.tasks();
}

int DayTasksManager::getPassedDays() const {
    return getDaysBetweenDates(record_.dayTasks.date(), clock_.now());
}

void DayTasksManager::createDayTasks() {
    std::vector<DayTask> held = tasks();
    // The date moves only if something was drawn; after a failed draw the next call may try again
    // at once.
    if (getPassedDays() >= 1 && fill(held)) {
        record_.dayTasks.setTasks(std::move(held));
        saveDate();
    }
}

void DayTasksManager::setShowTasks() {
    record_.dayTasks.dayTaskShowAll();
}

void DayTasksManager::resetAndReplacingTask(int slot) {
    // Working on a copy leaves the stored task in place if no replacement is found.
    std::vector<DayTask> held = tasks();
    if (slot < 0 || slot >= std::ssize(held)) {
        return;
    }
    const DayTask replaced = held[static_cast<std::size_t>(slot)];
    held.erase(held.begin() + slot);
    if (fill(held, replaced)) {
        // New tasks are appended, so the last one is moved to the vacated slot. Replacing slot 0
        // of A, B, C leaves B, C, then B, C, D after the draw, and D, B, C after the rotation.
        std::rotate(held.begin() + slot, held.end() - 1, held.end());
        record_.dayTasks.setTasks(std::move(held));
        saveDate();
    }
}

DayTasksManager::Outcome DayTasksManager::processedDayTasks(const StatsData& stats, bool levelWon) {
    Outcome outcome;
    if (!opened()) {
        return outcome;
    }
    std::vector<DayTask> held;
    // Each task is copied, advanced and then filed with its new count. One that has advanced goes
    // both into `held` and into the outcome; one that is won leaves its slot empty until
    // createDayTasks fills it.
    for (DayTask task : tasks()) {
        const TaskProgress progress = advanceTask(task, stats, levelWon);
        (progress == TaskProgress::Won ? outcome.won : held).push_back(task);
        if (progress == TaskProgress::Advanced) {
            outcome.advanced.push_back(task);
        }
    }
    record_.dayTasks.setTasks(std::move(held));

    for (const DayTask& task : outcome.won) {
        record_.boosters.add(task.bonus, task.quantity);
    }
    if (!outcome.won.empty()) {
        saveDate();
    }
    return outcome;
}

std::optional<DayTask> DayTasksManager::winLoginTask() {
    std::vector<DayTask> held = tasks();
    const auto found = std::ranges::find(held, TASK_LOGIN_FB, &DayTask::id);
    if (!opened() || found == held.end()) {
        return std::nullopt;
    }
    // Copied out first, since the erase invalidates `found`.
    const DayTask task = *found;
    held.erase(found);
    record_.dayTasks.setTasks(std::move(held));
    record_.boosters.add(task.bonus, task.quantity);
    return task;
}

bool DayTasksManager::fill(std::vector<DayTask>& held, const std::optional<DayTask>& replaced) {
    // The login task is offered only to a player with no linked account whose dialog state is
    // still CreateDayTask. SocialFlow moves that state on when it handles the prize.
    const bool loginAllowed = record_.account.fbID().empty() &&
                              record_.dialogStates.dialogConnectFbState() == SocialTask::CreateDayTask;
    TaskDraw source(record_.config->dailyTasks, loginAllowed, random_);

    const std::size_t before = held.size();
    while (held.size() < DAYTASKS_MAX) {
        const std::optional<DayTask> task = source.draw(held, replaced);
        if (!task) {
            break;
        }
        held.push_back(*task);
    }
    // A partial fill counts as success: one task drawn for two empty slots gives true.
    return held.size() > before;
}

bool DayTasksManager::opened() const {
    return record_.dayTasks.dayIntState() == DayIntState::Opened;
}

void DayTasksManager::saveDate() {
    record_.dayTasks.setDate(clock_.now());
}

} // namespace lumora
