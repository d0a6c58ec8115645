#pragma once

#include "core/record/day_task.hpp"
#include "ui/ui_kit.hpp"

namespace lumora {

/// The toasts that rise from the bottom after a level, one for each daily task that has advanced, and fade
/// away by themselves.
class DayTasksProgressInfo : public Node {
public:
    explicit DayTasksProgressInfo(const UiKit& kit);

    void show(std::span<const DayTask> tasks);
    void hide() { removeChildren(); }

private:
    Node& addToast(const DayTask& task);

    const UiKit& kit_;
};

} // namespace lumora
