#pragma once

#include "level/rules/model/rule.hpp"

namespace lumora::rules {

/// A timed bomb ends the play when its moves run out, and a black bomb when it reaches the bottom of its
/// column. Under a blocker neither does anything.
class Bombs : public Rule {
public:
    using Rule::Rule;

    /// Below this count a bomb flashes, and can be given more moves.
    static constexpr int URGENT_BELOW = 5;

    /// At the start of a turn. Returns the reason of the loss if a bomb is due to go off.
    [[nodiscard]] std::optional<LossReason> countDown();
    [[nodiscard]] bool blackBombAtExit();
    /// Gives the urgent bombs the paid moves, and spares all the next countdown.
    void extend();
    /// Nothing leaves the board, so that a continue finds it as it was.
    void explode(LossReason reason);

private:
    /// Adds to the counter of each bomb that is counting, if it is below `below`.
    void adjust(int moves, int below);
    [[nodiscard]] std::vector<Cell> blackBombsAtExits() const;
    [[nodiscard]] std::vector<Cell> spentBombs() const;
};

} // namespace lumora::rules
