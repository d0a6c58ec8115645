#pragma once

#include "display/geometry.hpp"
#include "levels/tutorial_step.hpp"

#include <variant>

namespace lumora {

/// What the tutorial waits for, so that a bot can follow a lesson.
namespace tutorial_wait {

/// No step is shown, or one that asks for no move in particular.
struct Nothing {};

/// A step is fading in or out.
struct Fade {};

struct TapAnywhere {};

struct BoosterButton {
    int index;
    Point onStage;
};

struct Swap {
    HelpTile from;
    HelpTile to;
};

/// A tap on that cell, with the booster that has been picked up.
struct TargetCell {
    HelpTile cell;
};

} // namespace tutorial_wait

using TutorialWait =
    std::variant<tutorial_wait::Nothing, tutorial_wait::Fade, tutorial_wait::TapAnywhere,
                 tutorial_wait::BoosterButton, tutorial_wait::Swap, tutorial_wait::TargetCell>;

} // namespace lumora
