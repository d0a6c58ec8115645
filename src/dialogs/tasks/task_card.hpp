#pragma once

#include "core/record/day_task.hpp"
#include "ui/ui_kit.hpp"

namespace lumora {

/// Empty for a kind of task that the game does not know.
[[nodiscard]] std::string taskDescription(const Local& local, const DayTask& task);

/// One daily task around the origin: what to do, how far it is, and its reward, whose amount stays a secret.
class TaskCard : public Node {
public:
    static constexpr Size SIZE{1100, 270};

    TaskCard(const UiKit& kit, const DayTask& task);

    /// For a task that the player has not seen yet.
    void bounceIn(double delaySeconds);

private:
    void addProgress(const DayTask& task);

    const UiKit& kit_;
};

} // namespace lumora
