#pragma once

#include "core/record/player_store.hpp"

namespace lumora {

/// The daily tasks that the player holds.
class DayTaskStore {
public:
    explicit DayTaskStore(PlayerStore& store) : store_(store) {}

    [[nodiscard]] const std::vector<DayTask>& tasks() const { return store_->dayTasksData; }
    void setTasks(std::vector<DayTask> tasks) { store_.set(&SharedUserData::dayTasksData, std::move(tasks)); }

    /// When a task was last drawn or won; 0 when never.
    [[nodiscard]] Instant date() const { return store_->dayTasksTimeAdd; }
    void setDate(Instant date) { store_.set(&SharedUserData::dayTasksTimeAdd, date); }

    void dayTaskShowAll() {
        for (DayTask& task : store_->dayTasksData) {
            task.show = true;
        }
        store_.flush();
    }

    [[nodiscard]] DayIntState dayIntState() const { return store_->dayIntState; }
    void setDayIntState(DayIntState state) { store_.set(&SharedUserData::dayIntState, state); }

private:
    PlayerStore& store_;
};

} // namespace lumora
