#pragma once

#include "level/rules/model/rule.hpp"

namespace lumora::rules {

/// Ends the play, in each of the ways in which it can end.
class Referee : public Rule {
public:
    using Rule::Rule;

    /// A win waits for the specials that are left, whose cascades come back here.
    void limitReached();
    /// Starts the finale, which uses up the limit.
    void goalMetEarly();
    void explosionEnded();
    /// A loss, whatever the score.
    void noMovesLeft();

private:
    void stopSpecialDrops();
    void win();
    void lose(LossReason reason);
};

} // namespace lumora::rules
