#pragma once

#include "level/rules/model/rule.hpp"

namespace lumora::rules {

/// Everything that goes layer by layer, and the items that leave the board only through its bottom.
class Obstacles : public Rule {
public:
    using Rule::Rule;

    /// Takes a layer from the box, guard, shield, cage, chain or upgraded lava in the cell.
    void peel(Cell cell);
    /// The cell must have a blocker.
    void peelBlocker(Cell cell, double delay);
    void breakIce(Cell cell);

    [[nodiscard]] std::vector<Cell> itemsAtExits() const;
    void releaseItems();

private:
    void peelSolid(Cell cell, const Gem& gem);
    void peelCage(Cell cell, const Gem& gem);
    void countLayer(GameMode task, bool last);
};

} // namespace lumora::rules
