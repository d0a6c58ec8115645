#pragma once

#include "level/rules/model/play_state.hpp"

namespace lumora::rules {

/// The base of every class that applies one rule to a play. Such an object only borrows the state, and is
/// made where it is needed: `Lava(play_).step()`.
class Rule {
public:
    explicit Rule(PlayState& play) : play_(play), board_(play.board), events_(play.events) {}

protected:
    [[nodiscard]] bool inMode(GameMode mode) const { return play_.params.gameMode == mode; }

    PlayState& play_;
    Board& board_;
    EventLog& events_;
};

} // namespace lumora::rules
