#include "bots/bot_play.hpp"

namespace lumora::bots {

using rules::Outcome;
using rules::Play;

namespace {

constexpr double THINKING_TIME = 2000;
/// A time level whose bonus gems keep the clock up for this long would never end.
constexpr int MAX_MOVES = 5000;

void think(Play& play) {
    const double until = play.now() + THINKING_TIME;
    while (play.now() < until && play.isPlayersTurn()) {
        play.tick(play.now() + Play::FRAME, Play::FRAME);
    }
}

/// False when the play cannot go on.
bool takeTurn(Play& play, Bot& bot) {
    if (play.limit().timed()) {
        think(play);
    }
    if (play.isPlayersTurn()) {
        const auto swap = bot.choose(play);
        if (!swap || !play.swap(*swap)) {
            return false;
        }
    }
    return play.runUntilRest() && play.stats().movesMade < MAX_MOVES;
}

} // namespace

rules::PlaySetup firstTry(LevelId id, const LevelDefinition& level, std::uint32_t seed) {
    return {.levelId = id,
            .levelData = level.data,
            .layout = level.layout,
            .seed = scatterSeed(scatterSeed(seed)) % rules::PlaySetup::MAX_DRAWN_SEED + 1,
            .slideDirection = seed % 2 == 0,
            .reportEvents = false};
}

PlayOutcome playLevel(LevelId id, const LevelDefinition& level, BotKind kind, std::uint32_t seed) {
    Play play(firstTry(id, level, seed));
    Bot bot(kind, seed);
    play.start();
    return finishPlay(play, bot);
}

PlayOutcome finishPlay(Play& play, Bot& bot) {
    bool goesOn = play.runUntilRest();
    while (goesOn && play.outcome() == Outcome::Open) {
        goesOn = takeTurn(play, bot);
    }
    return {.won = play.outcome() == Outcome::Won,
            .stuck = play.outcome() == Outcome::Open,
            .moves = play.stats().movesMade,
            .score = play.score()};
}

} // namespace lumora::bots
