/*
 * Translates the statistics of one play into progress on one task. advanceTask picks the figure
 * that the task's id asks for, the helpers read it from the statistics, and add raises the count
 * and judges the result. The task is changed in place, so the caller has to store it.
 */
#include "flow/tasks/task_progress.hpp"

#include "platform/arithmetic.hpp"

#include <span>

namespace lumora {
namespace {

// The special gems, as the statistics number them.
constexpr int VERTICAL_LINE = 1;
constexpr int HORIZONTAL_LINE = 2;
constexpr int CROSS = 3;
constexpr int DYNAMITE = 4;
constexpr int DIAMOND = 5;
constexpr int REPAINTER = 6;

// An index that the statistics do not cover counts as 0, so such a task stands still.
int countAt(std::span<const int> counts, int index) {
    return index >= 0 && index < std::ssize(counts) ? counts[static_cast<std::size_t>(index)] : 0;
}

/// The two directions of the line count as one.
bool isLine(ProductId booster) {
    return booster == BOOSTER_START_HORIZONTAL || booster == BOOSTER_START_VERTICAL;
}

int specialsMade(ProductId booster, const StatsData& stats) {
    const auto& made = stats.boosterCreated;
    // Handled before the switch because either direction stands for both: 2 vertical and 3
    // horizontal gems make 5.
    if (isLine(booster)) {
        return made[VERTICAL_LINE] + made[HORIZONTAL_LINE];
    }
    switch (booster.value()) {
    case BOOSTER_START_CROSS.value(): return made[CROSS];
    case BOOSTER_START_DYNAMITE.value(): return made[DYNAMITE];
    case BOOSTER_DIAMOND.value():
    case BOOSTER_START_DIAMOND.value(): return made[DIAMOND];
    case BOOSTER_REPAINTER.value(): return made[REPAINTER];
    default: return 0;
    }
}

// These counts are indexed by the booster's product id, unlike those of the gems made, which use
// the numbers at the top.
int boostersUsed(ProductId booster, const StatsData& stats) {
    const auto& used = stats.boosterUsed;
    return isLine(booster) ? countAt(used, BOOSTER_START_HORIZONTAL.value()) +
                                 countAt(used, BOOSTER_START_VERTICAL.value())
                           : countAt(used, booster.value());
}

TaskProgress add(DayTask& task, int amount) {
    // Summed as a double, so that the addition itself cannot overflow an int.
    task.count = toInt(static_cast<double>(task.count) + amount);
    // A count of 18 out of 20 with 5 more becomes 23 and wins; the surplus is not cut off. This is
    // tested before the amount, so a task already full is won even by a play that adds nothing.
    if (task.count >= task.countFull) {
        return TaskProgress::Won;
    }
    return amount > 0 ? TaskProgress::Advanced : TaskProgress::None;
}

} // namespace

TaskProgress advanceTask(DayTask& task, const StatsData& stats, bool levelWon) {
    if (!task.show) {
        return TaskProgress::None;
    }
    switch (task.id) {
    case TASK_WIN_NEWLEVELS: return levelWon && stats.winFirst ? add(task, 1) : TaskProgress::None;
    case TASK_DESTROY_COLORGEMS: return add(task, countAt(stats.colors, task.type));
    case TASK_COLLECT_BOOST: return add(task, specialsMade(ProductId{task.type}, stats));
    case TASK_USE_BOOST: return add(task, boostersUsed(ProductId{task.type}, stats));
    case TASK_WIN_WITHCONDITION:
        // Here countFull is the number of moves to have left, not a sum to reach. With a target of
        // 5, 6 left wins and 4 changes nothing, and the count is not used.
        return stats.movesLeft >= task.countFull ? TaskProgress::Won : TaskProgress::None;
    default: return TaskProgress::None;
    }
}

} // namespace lumora
