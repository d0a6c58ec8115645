/*
 * Steps a TimeController by hand, one clock advance and one EnterFrame at a time, to check its
 * capped and smoothed clock against the independent one across long frames, pauses and frames of
 * no length.
 */
#include "core/application_events.hpp"
#include "display/node.hpp"
#include "ui/time_controller.hpp"

#include <gtest/gtest.h>

namespace lumora {
namespace {

class GameClock : public testing::Test {
protected:
    void frame(Millis length) {
        clock.advance(length);
        root.broadcast(EnterFrame{});
    }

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
    // The first frame counts as 1000 ms and the hundred others add 1000. Each frame moves the
    // smoothed step a third of the way to its target, which gives 1000 / 3 at first and leaves the
    // clock two current steps behind: 2000 - 2 * 10.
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
    // The whole pause is added at once, without the cap of one second that a long frame has.
    EXPECT_EQ(time.time(), start + 10'000);
}

TEST_F(GameClock, AFrameOfNoLengthResetsTheClocks) {
    frame(5000);
    // Sent without advancing the clock, which makes it a frame of length zero.
    root.broadcast(EnterFrame{});
    EXPECT_NEAR(time.timeIndependent(), start + 5000, 0.01);
    EXPECT_DOUBLE_EQ(time.deltaTime(), 1.0 / 60);
}

} // namespace
} // namespace lumora
