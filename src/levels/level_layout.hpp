#pragma once

#include "levels/layout_code.hpp"
#include "levels/tutorial_step.hpp"

#include <vector>

namespace lumora {

/// One thing placed on a level's grid. Nothing here is checked: the rules drop what lies outside the grid.
struct LayoutElement {
    /// One of `layout_code`.
    int code = 0;
    int column = 0;
    int row = 0;
    /// A gem's colour slot (0 draws one), a blocker's skin, a boss's colouring.
    int detail = 0;
    /// A boss's size in cells.
    int width = 1;
    int height = 1;
    /// The cell to which a platform element leads.
    int endColumn = 0;
    int endRow = 0;

    bool operator==(const LayoutElement&) const = default;
};

/// What stands on a level's board, and the lessons that are taught on it.
struct LevelLayout {
    static constexpr int COLUMNS = 9;
    /// The rows in view; those below wait until the field scrolls.
    static constexpr int WINDOW_ROWS = 9;
    static constexpr int MAX_ROWS = 45;

    /// From the bottom up: where two write the same thing into a cell, the later one wins.
    std::vector<LayoutElement> elements;
    /// In the order in which they are shown.
    std::vector<TutorialStep> tutorial;

    bool operator==(const LevelLayout&) const = default;
};

} // namespace lumora
