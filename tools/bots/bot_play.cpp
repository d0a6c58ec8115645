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

/// Runs the play until the player's turn or its end, and notes how long that took. False if it never comes.
bool settle(Play& play, PlayOutcome& outcome) {
    const double start = play.now();
    const bool rests = play.runUntilRest();
    const double took = play.now() - start;
    if (play.outcome() == Outcome::Won) {
        outcome.finale = took;
    } else {
        outcome.settles.push_back(took);
    }
    return rests;
}

/// False when the play cannot go on.
bool takeTurn(Play& play, Bot& bot, PlayOutcome& outcome) {
    if (play.limit().timed()) {
        think(play);
    }
    if (play.isPlayersTurn()) {
        const auto swap = bot.choose(play);
        if (!swap || !play.swap(*swap)) {
            return false;
        }
    }
    return settle(play, outcome) && play.stats().movesMade < MAX_MOVES;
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
    PlayOutcome outcome;
    bool goesOn = settle(play, outcome);
    while (goesOn && play.outcome() == Outcome::Open) {
        goesOn = takeTurn(play, bot, outcome);
    }
    outcome.won = play.outcome() == Outcome::Won;
    outcome.stuck = play.outcome() == Outcome::Open;
    outcome.moves = play.stats().movesMade;
    outcome.score = play.score();
    return outcome;
}

} // namespace lumora::bots
