#pragma once

#include "core/record/day_task.hpp"
#include "levels/stats_data.hpp"

namespace lumora {

enum class TaskProgress { None, Advanced, Won };

/// Counts a finished play towards a task. One that the player has not seen yet does not move, nor does one
/// about something that the game does not know.
TaskProgress advanceTask(DayTask& task, const StatsData& stats, bool levelWon);

} // namespace lumora
