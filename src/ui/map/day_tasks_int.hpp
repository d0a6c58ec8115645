#pragma once

#include "core/level_id.hpp"
#include "ui/map/red_sign_int.hpp"

namespace lumora {

class DayTaskStore;
class Scores;

/// The way to the daily tasks, centred on its origin, with a "!" while there is something unseen.
class DayTasksInt : public Node {
public:
    /// The level whose win brings the button.
    static constexpr LevelId OPENDAYTASK_LEVEL = LevelId{3};

    DayTasksInt(const UiKit& kit, DayTaskStore& tasks, const Scores& scores);

    void updateState();

private:
    DayTaskStore& tasks_;
    const Scores& scores_;
    Button& button_;
    RedSignInt& badge_;
};

} // namespace lumora
