/*
 * Sums up a play of a bonus level as stars and a shortfall, both taken from the score first.
 */
#include "dialogs/level/bonus_outcome.hpp"

namespace lumora {
namespace {

BonusOutcome byScore(const LevelData& level, double score) {
    return {.stars = level.stars(score), .missing = level.score.back() - score};
}

} // namespace

BonusOutcome BonusOutcome::of(const LevelData& level, const rules::WinResult& result) {
    BonusOutcome outcome = byScore(level, result.score);
    // With a last threshold of 5000, a score of 5000 wins, while 4900 leaves 100 missing.
    outcome.won = outcome.missing <= 0;
    return outcome;
}

BonusOutcome BonusOutcome::of(const LevelData& level, const rules::LossResult& result) {
    BonusOutcome outcome = byScore(level, result.score);
    // An unfinished task replaces the score gap.
    if (result.taskDelta > 0) {
        outcome.task = result.task;
        outcome.missing = result.taskDelta;
    }
    return outcome;
}

} // namespace lumora
