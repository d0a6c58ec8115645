#pragma once

#include "level/rules/model/rule.hpp"

namespace lumora::rules {

/// The boosters of the bar, and the continue after a loss. None of them is a move: the bombs do not count
/// down for it, and lava, platforms and guards hold still.
class Boosters : public Rule {
public:
    using Rule::Rule;

    [[nodiscard]] static MoveData moveData(const PlayState& play);
    [[nodiscard]] static bool isValidTarget(const Board& board, Booster booster, Cell cell);

    bool use(Booster booster, std::optional<Cell> target);
    bool continueAfterLoss(Booster booster);

private:
    [[nodiscard]] bool isOfBar(Booster booster);
    void count(Booster booster);
    void apply(Booster booster, Cell target);
    void startUndo();
    void transform(Cell cell, SubType special);
    void hammer(Cell cell);
    void addPaidBonus();
    /// Up to one paid bonus, and no further. False when that much is left.
    bool topUpLimit();
    void warnOfUnknown(Booster booster);
};

} // namespace lumora::rules
