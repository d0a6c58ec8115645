#pragma once

#include "bots/bot_play.hpp"
#include "levels/level_set.hpp"

namespace lumora::level_tool {

struct MeasureOptions {
    int runs = 100;
    /// The runs of a level take this seed and those that follow it.
    std::uint32_t seed = 1;
    bots::BotKind bot = bots::BotKind::Careful;
    int jobs = 1;
};

/// How a bot has fared on one level.
struct Measurement {
    LevelId id = NO_LEVEL;
    int runs = 0;
    int wins = 0;
    /// The wins with three stars, which are the ones that earn a bonus level's prize.
    int threeStars = 0;
    int stuck = 0;
    long long moves = 0;
    /// Of a winning play; the middle one.
    double medianScore = 0;
    /// In milliseconds of game time, the longest time that the board took to settle after a move, and the
    /// time that only one settle in a hundred exceeds.
    double longestSettle = 0;
    double settle99 = 0;
    /// The longest pay-out of a win.
    double longestFinale = 0;
    /// The computer's time, summed over the jobs.
    double seconds = 0;

    [[nodiscard]] std::string asJson() const;
};

/// Plays one level, its runs shared out among the jobs. But for `seconds`, the result does not depend on
/// their number.
[[nodiscard]] Measurement measure(LevelId id, const LevelDefinition& level, const MeasureOptions& options);

} // namespace lumora::level_tool
