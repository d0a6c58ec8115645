/*
 * Converts the outcome of a play into its result row, with progress as a rounded percentage. A win
 * is measured against the three star thresholds, a loss by its stats or, without them, by its
 * score.
 */
#include "flow/road/result_rows.hpp"

#include "platform/arithmetic.hpp"

#include <algorithm>

namespace lumora {
namespace {

int percent(double share) {
    return nearestInt(100 * share);
}

// A threshold counts as reached when the score equals it. With thresholds 1000, 2000 and 4000, a
// score of 1500 gives 1.5 and 3000 gives 2.5. From the third on, the whole score is divided by
// that threshold: 4000 gives 3 and 6000 gives 3.5.
double starProgress(double score, const LevelData& data) {
    const auto [first, second, third] = data.score;
    if (score < first) {
        return score / first;
    }
    if (score < second) {
        return 1 + (score - first) / (second - first);
    }
    return score < third ? 2 + (score - second) / (third - second) : 2 + score / third;
}

} // namespace

LevelResultRow winRow(const rules::WinResult& win, const LevelData& data) {
    return {.won = true,
            .levelNum = win.levelId.value(),
            .score = toInt(win.score),
            .stars = data.stars(win.score),
            .progress = percent(starProgress(win.score, data)),
            .continues = win.stats.boosterUserContinue,
            .powerup = win.stats.boosterUsedSummary};
}

LevelResultRow lossRow(LevelId level, double score, const LevelData& data, const StatsData* stats) {
    // Without stats this estimate stands, and `row.score` keeps its default, since `score` feeds
    // only the progress.
    LevelResultRow row{.levelNum = level.value(), .progress = percent(score / data.score.front())};
    if (stats != nullptr) {
        row.score = toInt(stats->score);
        row.progress = percent(stats->progress);
        row.continues = stats->boosterUserContinue;
        row.powerup = stats->boosterUsedSummary;
    }
    // If the stats say 80 but the score is 1000 against a third threshold of 4000, the row gets
    // 25.
    if (isBonusLevel(level)) {
        row.progress = std::min(row.progress, percent(score / data.score.back()));
    }
    return row;
}

} // namespace lumora
