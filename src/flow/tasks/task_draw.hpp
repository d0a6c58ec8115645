#pragma once

#include "core/config/game_config.hpp"
#include "core/record/day_task.hpp"

#include <optional>
#include <span>

namespace lumora {

class CosmeticRandom;

/// Draws daily tasks from their descriptions. These may have been downloaded, so they may have holes, or
/// allow fewer tasks than the player could hold.
class TaskDraw {
public:
    /// The task to log in is drawn only with `loginAllowed`.
    TaskDraw(std::span<const std::optional<DayTaskDescription>> descriptions, bool loginAllowed,
             CosmeticRandom& random);

    /// A task that goes with those held, and that differs from the one it is to replace; nothing if none is
    /// found.
    [[nodiscard]] std::optional<DayTask> draw(std::span<const DayTask> held,
                                              const std::optional<DayTask>& replaced = {});

private:
    [[nodiscard]] DayTask candidate();

    std::vector<DayTaskDescription> descriptions_;
    CosmeticRandom& random_;
    bool loginAllowed_;
};

} // namespace lumora
