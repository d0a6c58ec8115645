#pragma once

#include "core/product_id.hpp"

namespace lumora {

/// The kinds of task, as `DayTask::id` has them.
inline constexpr int TASK_WIN_NEWLEVELS = 0;
inline constexpr int TASK_DESTROY_COLORGEMS = 1;
inline constexpr int TASK_COLLECT_BOOST = 2;
inline constexpr int TASK_WIN_WITHCONDITION = 3;
inline constexpr int TASK_LOGIN_FB = 4;
inline constexpr int TASK_USE_BOOST = 5;
/// Like the other kinds above 5, it can be configured, but nothing advances it.
inline constexpr int TASK_LEVEL_TASK = 8;

/// A daily task that the player holds.
struct DayTask {
    /// The kind of task. It comes from the configuration, so it may be one that the game does not know.
    int id = 0;
    /// The gem colour or the booster that it is about.
    int type = 0;
    /// The reward, `quantity` times.
    ProductId bonus;
    int quantity = 0;
    /// Progress, out of `countFull`.
    int count = 0;
    int countFull = 0;
    /// The player has seen it; only then does it advance.
    bool show = false;
    /// Another of its kind may be held beside it.
    bool repeat = false;

    bool operator==(const DayTask&) const = default;
};

} // namespace lumora
