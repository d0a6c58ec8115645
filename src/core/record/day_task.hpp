#pragma once

#include "core/product_id.hpp"

namespace lumora {

/// A daily task that the player holds.
struct DayTask {
    /// The kind of task. It comes from the configuration, so it may be one that the game does not know.
    int id = 0;
    /// The gem colour or the booster that it is about.
    int type = 0;
    /// The reward, `quantity` times.
    ProductId bonus = 0;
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
