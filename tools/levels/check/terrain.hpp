#pragma once

#include "level/rules/model/board_plan.hpp"

#include <functional>

namespace lumora::level_tool {

/// A layout as it would be once everything breakable had been broken, or as it starts with every obstacle
/// standing: where gems can get to, and where matches and blasts can. Cells are named by their layout row.
class Terrain {
public:
    using CellTest = std::function<bool(rules::Cell)>;

    enum class Obstacles { Broken, Standing };

    explicit Terrain(const rules::BoardPlan& plan, Obstacles obstacles = Obstacles::Broken);

    /// The cells that can hold a gem.
    [[nodiscard]] const std::vector<rules::Cell>& openCells() const { return openCells_; }
    /// The open cells to which no new gem ever falls or slides.
    [[nodiscard]] std::vector<rules::Cell> starvedCells() const;
    /// The open cells to which no match or blast can carry the water.
    [[nodiscard]] std::vector<rules::Cell> dryCells() const;
    /// Whether a match or a line blast can hit the cell.
    [[nodiscard]] bool canBeHit(rules::Cell cell) const;

private:
    [[nodiscard]] bool isOpen(rules::Cell cell) const;
    [[nodiscard]] bool isFixed(rules::Cell cell) const;
    /// The next cell of the layout in that direction, past any holes.
    [[nodiscard]] std::optional<rules::Cell> next(rules::Cell cell, rules::Cell step) const;
    [[nodiscard]] rules::Cell fallStep(int column) const;
    [[nodiscard]] bool isFed(rules::Cell cell, const CellTest& fed) const;
    /// Whether a run of three through the cell can hold a cell that passes `test`.
    [[nodiscard]] bool inRunWith(rules::Cell cell, const CellTest& test) const;
    /// Whether a line blast can come to the cell from one that passes `test`.
    [[nodiscard]] bool inLineWith(rules::Cell cell, const CellTest& test) const;
    /// The open cells that are left when `joins` has been asked of all, again and again, until none more
    /// joins.
    [[nodiscard]] std::vector<rules::Cell>
    leftOut(const std::function<bool(rules::Cell, const CellTest& joined)>& joins) const;

    const rules::BoardPlan& plan_;
    Obstacles obstacles_;
    std::vector<rules::Cell> openCells_;
};

} // namespace lumora::level_tool
