#pragma once

#include "core/level_id.hpp"
#include "display/node.hpp"
#include "levels/tutorial_step.hpp"

namespace lumora {

class ButtonBoost;

/// The overlay that teaches a level, as the level drives it. It lasts for one play and lies over everything
/// else. The level gives it the field's place and scale, so it draws in the units of
/// board/field_geometry.hpp.
class LevelTutorial : public Node {
public:
    struct Setup {
        LevelId levelId;
        std::vector<TutorialStep> steps;
        /// In design units. What is broadcast from it reaches the booster bar.
        Node& scene;
        const ButtonBoost& boosterBar;
    };

    /// The player's turn begins, and something has happened since the last call. Answers the index of the
    /// booster button that the step gives for free, or `ButtonBoost::NO_BUTTON`.
    virtual int show() = 0;
    /// The player has made a move.
    virtual void hide() = 0;
};

// What the overlay dispatches to steer the move hint.

/// The gems of the first two cells sway at once.
struct TutorialHelpCoords {
    static constexpr std::string_view NAME = "TutorialHelpCoords";
    std::vector<HelpTile> cells;
};

/// The level's move hint stops, so that it does not point elsewhere than the lesson does.
struct TutorialHelpDeactivate {
    static constexpr std::string_view NAME = "TutorialHelpDeactivate";
};

/// The level's own hint comes back, after its usual wait.
struct TutorialHelpActivate {
    static constexpr std::string_view NAME = "TutorialHelpActivate";
};

} // namespace lumora
