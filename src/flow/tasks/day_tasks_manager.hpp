#pragma once

#include "core/record/day_task.hpp"
#include "levels/stats_data.hpp"

#include <optional>
#include <vector>

namespace lumora {

class Account;
class Boosters;
class ConfigStore;
class CosmeticRandom;
class DayTaskStore;
class DialogStates;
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

    /// The parts of the player's record that hold the tasks, decide which may be drawn, and are paid into.
    struct Record {
        DayTaskStore& dayTasks;
        Boosters& boosters;
        const Account& account;
        const DialogStates& dialogStates;
        const ConfigStore& config;
    };

    DayTasksManager(Record record, const WallClock& clock, CosmeticRandom& random)
        : record_(record), clock_(clock), random_(random) {}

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

    Record record_;
    const WallClock& clock_;
    CosmeticRandom& random_;
};

} // namespace lumora
