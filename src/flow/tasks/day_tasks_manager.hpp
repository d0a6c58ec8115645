#pragma once

#include "core/record/day_task.hpp"
#include "levels/stats_data.hpp"

#include <optional>
#include <vector>

namespace lumora {

class CosmeticRandom;
class SaveManager;
class WallClock;

/// Keeps the player's daily tasks: draws them, advances them, pays for them and replaces them. Tasks never
/// expire. An empty slot is filled a day after the last draw or win, and twelve hours count as a day.
class DayTasksManager {
public:
    static constexpr std::size_t DAYTASKS_MAX = 3;

    /// What one play did to the tasks, in the order of their slots.
    struct Outcome {
        std::vector<DayTask> won;
        std::vector<DayTask> advanced;
    };

    DayTasksManager(SaveManager& save, const WallClock& clock, CosmeticRandom& random)
        : save_(save), clock_(clock), random_(random) {}

    [[nodiscard]] const std::vector<DayTask>& tasks() const;
    [[nodiscard]] int getPassedDays() const;

    /// Fills the empty slots, if it is time.
    void createDayTasks();
    /// The player has seen the tasks, which advance from now on.
    void setShowTasks();
    /// Keeps the old task when no other can be drawn.
    void resetAndReplacingTask(int slot);

    // These two pay what is won, and do nothing until the player has opened the list of tasks.

    Outcome processedDayTasks(const StatsData& stats, bool levelWon);
    /// The player has linked their account. Answers the task that this has won, if one was held.
    std::optional<DayTask> winLoginTask();

private:
    /// False when nothing could be drawn.
    bool fill(std::vector<DayTask>& held, const std::optional<DayTask>& replaced = {});
    [[nodiscard]] bool opened() const;
    void saveDate();

    SaveManager& save_;
    const WallClock& clock_;
    CosmeticRandom& random_;
};

} // namespace lumora
