#pragma once

#include "level/rules/model/rule.hpp"

namespace lumora::rules {

/// The cycle of a turn: matches are resolved, specials fire, gems fall and slide, and so on until the board
/// is at rest. Then the play ends, or the board makes its own moves, or the player gets the next turn.
///
/// Each operation goes as far as it can at once, and stops where the timeline has to run.
class TurnController : public Rule {
public:
    using Rule::Rule;

    void resolve();
    /// Lets the gems fall; when nothing moves, it ends the turn.
    void settle();
    /// After a fall or a slide: the next slide, or else the next matches.
    void slideOrResolve();
    void goOn(HandOff handOff);

private:
    /// True when the first board had no move, and has been given one.
    bool rescueFirstBoard();
    void endTurn();
    /// Platforms, a guard's attack or a scroll, at most one of them. False when none is due.
    bool startBoardMove();
    void startTurn();
    void handOver(bool fatal);
    void applyFriendsHelp();
    void shuffleOrLose();
};

} // namespace lumora::rules
