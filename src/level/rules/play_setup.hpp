#pragma once

#include "core/level_id.hpp"
#include "level/rules/booster.hpp"
#include "levels/level_data.hpp"
#include "levels/level_layout.hpp"

#include <cstdint>
#include <vector>

namespace lumora::rules {

/// What the continues and the bonus gems give. Times are milliseconds.
struct BonusSizes {
    int movesPerUserBonus = 5;
    int timePerUserBonus = fromSeconds(10);
    int bombMovesPerUserBonus = 5;
    int movesPerBonus = 0;
    int timePerBonus = fromSeconds(5);

    /// The clock drops fractions, so a gift of whole seconds would lose one on the very next frame.
    [[nodiscard]] static constexpr int fromSeconds(int seconds) { return seconds * 1000 + 999; }
};

/// How the player has fared on the level so far.
struct LevelRecord {
    int bestScore = 0;
    /// Many losses make the level easier; -1 once it has been won. The level tester passes 0.
    int lossesWithoutWin = 0;
    /// Wins make a bonus level harder.
    int wins = 0;
};

/// What friends give at the first turn.
struct FriendsHelp {
    /// Up to 10, in a level of moves.
    int moves = 0;
    /// The share of its life that the boss keeps, down to 0.1.
    double bossLifeFactor = 1;
};

/// Everything that a play depends on: equal set-ups, commands and ticks give equal plays.
struct PlaySetup {
    LevelId levelId{};
    LevelData levelData;
    LevelLayout layout;
    /// Used unless the level has a `randomSeed` of its own. The game draws it from 1 to `MAX_DRAWN_SEED`.
    std::uint32_t seed = 1;
    LevelRecord record;
    FriendsHelp help;
    BonusSizes bonus;
    std::vector<Booster> startBoosters;
    /// As the previous play left it; true sweeps from left to right.
    bool slideDirection = false;
    /// The wall clock, for the statistics.
    std::int64_t timestamp = 0;
    /// Off for a play that nobody watches.
    bool reportEvents = true;

    static constexpr int MAX_DRAWN_SEED = 999999;
};

} // namespace lumora::rules
