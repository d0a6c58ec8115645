#pragma once

#include "bots/bot.hpp"
#include "levels/level_file.hpp"

namespace lumora::bots {

struct PlayOutcome {
    bool won = false;
    /// The play neither ended nor came back to the player.
    bool stuck = false;
    int moves = 0;
    double score = 0;
    /// In milliseconds of game time, how long the board took to settle after the first board and after each
    /// move: until the player's next turn, or a loss.
    std::vector<double> settles;
    /// How long a win took to pay out what was left of the limit.
    double finale = 0;
};

/// A first try at the level, with no boosters and no help, before its first board is resolved.
[[nodiscard]] rules::PlaySetup firstTry(LevelId id, const LevelDefinition& level, std::uint32_t seed);

/// Plays a level to its end, and a time level at a person's pace. The seed decides the bot's choices, and the
/// board unless the level fixes that.
[[nodiscard]] PlayOutcome playLevel(LevelId id, const LevelDefinition& level, BotKind kind,
                                    std::uint32_t seed);
/// The same for a play that has begun.
[[nodiscard]] PlayOutcome finishPlay(rules::Play& play, Bot& bot);

} // namespace lumora::bots
