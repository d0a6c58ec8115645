#pragma once

#include "level/rules/model/rule.hpp"

namespace lumora::rules {

/// Rearranges the plain gems of a board that has no move. Everything else stays where it is.
class Shuffler : public Rule {
public:
    using Rule::Rule;

    enum class Result {
        /// There is a move or a match now, and the gems are on their way.
        Playable,
        /// Not this time, but another arrangement might do.
        NotYet,
        /// No colour has enough gems.
        Hopeless,
    };

    Result shuffle();
    /// One more try, in one frame. When none is left the gems set off all the same.
    void retry();
    /// For the first board, which the player has not seen yet. False if it still has no move.
    bool shuffleUnseen();
    /// For the booster, which must not cost the player the move that the board had.
    void shuffleOrKeep();

private:
    [[nodiscard]] bool shuffleUntilPlayable();
    void rearrange();
    [[nodiscard]] bool anyColorCouldMatch() const;
};

} // namespace lumora::rules
