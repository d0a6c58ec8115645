#pragma once

#include "level/rules/play.hpp"
#include "levels/tester/ai.hpp"

namespace lumora {

class Log;

/// Puts the level tester in the player's place: at each of the player's turns it asks the search what to do,
/// and does it to the play.
class TesterDriver {
public:
    TesterDriver(rules::Play& play, LevelData level, bool fast, Log& log);
    TesterDriver(const TesterDriver&) = delete;
    TesterDriver& operator=(const TesterDriver&) = delete;

    /// When the tester has nothing to play, the turn stays the player's.
    void aiUpdate(bool effective, bool fatal);

private:
    [[nodiscard]] bool checkSwapGems(const AIMove& move) const;
    void setPace(bool trial);

    rules::Play& play_;
    LevelData level_;
    bool fast_;
    Log& log_;
    AI search_;
};

} // namespace lumora
