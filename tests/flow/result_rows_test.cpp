/*
 * Checks the figures of a result row for won and lost levels against one set of star scores.
 */
#include "flow/road/result_rows.hpp"

#include <gtest/gtest.h>

namespace lumora {
namespace {

const LevelData LEVEL{.score = {1000, 3000, 4000}};

TEST(ResultRowsTest, AWinsProgressRunsFromStarToStar) {
    // Each star is worth 100, and the way to the next fills the hundred between: 3250 is a quarter
    // of the way from 3000 to 4000, so 225. Past the last star, 6000 gives 350.
    const struct {
        double score;
        int stars;
        int progress;
    } cases[] = {{1000, 1, 100}, {2000, 1, 150}, {3000, 2, 200},
                 {3250, 2, 225}, {4000, 3, 300}, {6000, 3, 350}};
    for (const auto& each : cases) {
        const LevelResultRow row = winRow({.levelId = LevelId{7}, .score = each.score}, LEVEL);
        EXPECT_EQ(row.stars, each.stars) << each.score;
        EXPECT_EQ(row.progress, each.progress) << each.score;
    }
}

TEST(ResultRowsTest, ALossTakesItsFiguresFromTheStatistics) {
    const LevelResultRow bare = lossRow(LevelId{7}, 500, LEVEL, nullptr);
    EXPECT_EQ(bare.progress, 50);
    EXPECT_EQ(bare.score, 0);

    const StatsData stats{.boosterUsedSummary = 3, .boosterUserContinue = 1, .score = 2400, .progress = 0.9};
    const LevelResultRow row = lossRow(LevelId{7}, 2400, LEVEL, &stats);
    EXPECT_FALSE(row.won);
    EXPECT_EQ(std::tie(row.score, row.stars, row.progress, row.continues, row.powerup),
              std::tuple(2400, 0, 90, 1, 3));
    // The negative id measures 2400 against 4000 and passes over the 0.9 in the statistics.
    EXPECT_EQ(lossRow(LevelId{-7}, 2400, LEVEL, &stats).progress, 60) << "a bonus level needs the third star";
}

} // namespace

} // namespace lumora
