#pragma once

#include "level/rules/play_result.hpp"
#include "level/view/level_events.hpp"

namespace lumora {

class AnalyticsManager;
class LevelCounters;
class LevelOverrideStore;
class LevelsManager;
class Scores;
class WallClock;

/// Counts each play in the player's record, and tells analytics and the database how it began and ended.
class ResultReport {
public:
    /// The parts of the player's record that it reads and counts in.
    struct Record {
        const Scores& scores;
        LevelCounters& levelCounters;
        const LevelOverrideStore& levelOverrides;
    };

    ResultReport(Record record, const LevelsManager& levels, AnalyticsManager& analytics,
                 const WallClock& clock)
        : record_(record), levels_(levels), analytics_(analytics), clock_(clock) {}

    /// Only the starts of a level that has been won are counted.
    void reportStart(const LevelStartRequest& request);

    // A play ends in exactly one of these.

    void reportWin(const rules::WinResult& win);
    void reportLoss(LevelId level, double score);
    /// It counts neither as won nor as lost.
    void reportBreak(LevelId level);

private:
    [[nodiscard]] int versionOf(LevelId level) const;

    Record record_;
    const LevelsManager& levels_;
    AnalyticsManager& analytics_;
    const WallClock& clock_;
};

} // namespace lumora
