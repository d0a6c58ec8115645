/*
 * Checks the game's clocks on a hand-driven virtual clock, and the random generator against known
 * draws. The fixture advances the clock before it broadcasts EnterFrame, and pause and resume
 * reach the TimeController through the same node. One clock limits and smooths frames and stands
 * still in a pause, while the independent one runs on.
 */
#include "core/application_events.hpp"
#include "core/random_seed.hpp"
#include "core/time_controller.hpp"
#include "display/node.hpp"

#include <gtest/gtest.h>

#include <set>

namespace lumora {
namespace {

class GameClock : public testing::Test {
protected:
    void frame(Millis length) {
        clock.advance(length);
        root.broadcast(EnterFrame{});
    }

    // Keep this order: the controller is built on the clock and the node, and `start` is read from
    // the controller.
    VirtualClock clock;
    Node root;
    TimeController time{clock, root};
    const double start = time.time();
};

TEST_F(GameClock, ALongFrameCountsForOneSecondAndIsSmoothed) {
    frame(3000);
    EXPECT_NEAR(time.time() - start, 1000.0 / 3, 1e-6);
    for (int count = 0; count < 100; ++count) {
        frame(10);
    }
    // The long frame counts 1000 and the short ones 100 x 10; smoothing trails by two frames of
    // 10, which gives 1980.
    EXPECT_NEAR(time.time() - start, 2000 - 2 * 10, 1e-6);
    EXPECT_NEAR(time.deltaTime(), 10, 1e-6);
}

TEST_F(GameClock, APauseStopsOneClockWhichThenJumpsOverIt) {
    root.broadcast(ApplicationPause{});
    frame(10'000);
    EXPECT_EQ(time.time(), start);
    EXPECT_EQ(time.deltaTime(), 0);
    EXPECT_GT(time.timeIndependent(), start);
    EXPECT_GT(time.deltaTimeIndependent(), 0);

    root.broadcast(ApplicationResume{});
    EXPECT_EQ(time.time(), start + 10'000);
}

TEST_F(GameClock, AFrameOfNoLengthResetsTheClocks) {
    frame(5000);
    root.broadcast(EnterFrame{});
    EXPECT_NEAR(time.timeIndependent(), start + 5000, 0.01);
    EXPECT_DOUBLE_EQ(time.deltaTime(), 1.0 / 60);
}

TEST(RandomSeed, IsTheMinimalStandardGenerator) {
    RandomSeed random(1);
    EXPECT_DOUBLE_EQ(random.random(), 16807.0 / 2147483647 + 2.33e-10);
    // Starts at 1 because the draw above was the first of the 10,000.
    for (int draw = 1; draw < 10'000; ++draw) {
        random.random();
    }
    EXPECT_EQ(random.currentSeed(), 1043618065U);
}

TEST(RandomSeed, AStoredStateRepeatsItsDraws) {
    RandomSeed random(0xFFFFFFFF);
    std::set<int> seen;
    for (int draw = 0; draw < 100; ++draw) {
        seen.insert(random.integer(3, 7));
    }
    // The upper bound is exclusive, so 7 is missing.
    EXPECT_EQ(seen, (std::set{3, 4, 5, 6}));

    const auto stored = random.currentSeed();
    const double next = random.random();
    random.setSeed(stored);
    EXPECT_EQ(random.random(), next);
}

} // namespace
} // namespace lumora
