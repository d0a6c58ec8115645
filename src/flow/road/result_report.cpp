/*
 * Turns the start and end of a play into counter updates and analytics events, and a win or a loss
 * also into a result row. `winRow` or `lossRow` builds that row, the level's version is added
 * here, and only then is it sent. A play that is broken off sends a single event, with no row and
 * no change to a counter.
 */
#include "flow/road/result_report.hpp"

#include "core/config/level_override_store.hpp"
#include "core/day_arithmetic.hpp"
#include "core/record/level_counters.hpp"
#include "core/record/scores.hpp"
#include "flow/road/result_rows.hpp"
#include "levels/levels_manager.hpp"
#include "services/analytics/analytics_manager.hpp"

#include <fmt/format.h>

namespace lumora {

void ResultReport::reportStart(const LevelStartRequest& request) {
    // A stored score below 1 means not yet won. Such a start reports 1 however often it is
    // repeated and leaves the counter alone; after that the number comes from `countStart`.
    const bool first = record_.scores.score(request.id) < 1;
    const int starts = first ? 1 : record_.levelCounters.countStart(request.id);
    analytics_.event(first ? "LEVEL_STARTFIRST" : "LEVEL_START",
                     {request.id.value(), starts, request.boosters.size()},
                     {fmt::format("{}", fmt::join(request.boosters, ","))});
}

void ResultReport::reportWin(const rules::WinResult& win) {
    const LevelId level = win.levelId;
    const int starts = record_.levelCounters.starts(level);
    const int wins = record_.levelCounters.countWin(level);
    const int seconds = unitsBetween(win.stats.timestamp, clock_.now(), MS_PER_SECOND, false);
    LevelResultRow row = winRow(win, levels_.levelData(level));
    row.levelVersion = versionOf(level);

    analytics_.publisherEventFlurry("levelComplete", level);
    analytics_.publisherEventParse(row);
    analytics_.event("LEVEL_WIN", {level.value(), row.levelVersion, row.progress, seconds},
                     {row.stars, starts, win.stats.movesRemained, wins});
}

void ResultReport::reportLoss(LevelId level, double score) {
    const int losses = record_.levelCounters.countLoss(level);
    // The stats may be null here, and `lossRow` then works from the score alone.
    LevelResultRow row = lossRow(level, score, levels_.levelData(level), levels_.stats(level));
    row.levelVersion = versionOf(level);

    analytics_.event("LEVEL_LOSS", {level.value(), row.levelVersion, row.progress, 0},
                     {row.stars, row.continues, row.powerup, losses});
    analytics_.publisherEventFlurry("levelFailed", level);
    analytics_.publisherEventParse(row);
}

void ResultReport::reportBreak(LevelId level) {
    const StatsData* stored = levels_.stats(level);
    // Without stored stats the event still goes out, carrying the values of a default `StatsData`.
    const StatsData stats = stored != nullptr ? *stored : StatsData();
    analytics_.event("LEVEL_BREAK",
                     {level.value(), versionOf(level), stats.boosterUserContinue, stats.boosterUsedSummary});
}

// The version is looked up by the kind of level, main or not, and not for each level.
int ResultReport::versionOf(LevelId level) const {
    return toInt(record_.levelOverrides.getLevelsDataVersion(isMainLevel(level)));
}

} // namespace lumora
