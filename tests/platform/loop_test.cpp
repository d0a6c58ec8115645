#include "platform/frame_pacer.hpp"
#include "platform/thread_workers.hpp"
#include "platform/window/event_translator.hpp"
#include "platform/window/offscreen_context.hpp"
#include "platform/window/stage_fit.hpp"
#include "support/virtual_time.hpp"

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <condition_variable>
#include <latch>
#include <mutex>
#include <thread>

namespace lumora {
namespace {

TEST(FramePacer, TicksSixtyTimesASecondAndForgetsAStall) {
    VirtualClock clock;
    FramePacer pacer(clock);
    ASSERT_TRUE(pacer.takeTick());
    const Millis start = clock.now();
    for (int tick = 0; tick < 600; ++tick) {
        clock.advance(pacer.untilNextTick());
        ASSERT_TRUE(pacer.takeTick());
    }
    EXPECT_NEAR(clock.now() - start, 10'000, 1);

    clock.advance(5000);
    EXPECT_TRUE(pacer.takeTick());
    EXPECT_FALSE(pacer.takeTick());
}

TEST(ThreadWorkers, RunTwoJobsAtOnceAndAnswerOnlyTheLiving) {
    test::VirtualTime time;
    std::latch bothRunning(2);
    ThreadWorkers workers(time.scheduler, time.faults);
    const Lifetime owner;
    Lifetime gone;
    int faults = 0;
    time.faults.uncaught.connect(owner, [&](const auto&) { ++faults; });

    const auto meet = [&] {
        bothRunning.arrive_and_wait();
        return std::this_thread::get_id();
    };
    bool answered = false;
    workers.run(gone, meet, [](auto) { FAIL(); });
    workers.run(owner, meet, [&](std::thread::id worker) {
        EXPECT_NE(worker, std::this_thread::get_id());
        answered = true;
    });
    workers.run(
        owner, []() -> int { throw std::runtime_error("job"); }, [](int) { FAIL(); });
    gone.end();
    while (time.scheduler.nextDue()) {
        time.run(1);
    }
    EXPECT_TRUE(answered);
    EXPECT_EQ(faults, 1);
}

TEST(ThreadWorkers, AWokenLoopTakesEachAnswerAtOnceAndStartsTheNextJob) {
    test::VirtualTime time;
    const Millis start = time.clock.now();
    std::mutex mutex;
    std::condition_variable woken;
    int wakes = 0;
    ThreadWorkers workers(time.scheduler, time.faults, [&] {
        const std::scoped_lock lock(mutex);
        ++wakes;
        woken.notify_one();
    });
    const auto waitForWakes = [&](int count) {
        std::unique_lock lock(mutex);
        ASSERT_TRUE(woken.wait_for(lock, std::chrono::seconds(10), [&] { return wakes >= count; }));
    };
    const Lifetime owner;
    std::vector<int> answers;
    // Like the loader: each answer hands over the next file.
    std::function<void(int)> answer = [&](int number) {
        answers.push_back(number);
        if (number < 3) {
            workers.run(
                owner, [next = number + 1] { return next; }, answer);
        }
    };
    workers.run(
        owner, [] { return 1; }, answer);
    for (int job = 1; job <= 3; ++job) {
        waitForWakes(job);
        workers.collect();
        EXPECT_EQ(answers.size(), static_cast<std::size_t>(job));
    }
    // No turn of the scheduler was needed.
    EXPECT_EQ(time.clock.now(), start);
    EXPECT_EQ(answers, (std::vector<int>{1, 2, 3}));
}

TEST(StageFit, TheStageStaysPortraitAndIsLetterboxed) {
    EXPECT_EQ(defaultWindowSize({1920, 1080}), (PixelSize{729, 972}));
    EXPECT_EQ(stageSizeFor({1920, 1080}), (PixelSize{810, 1080}));
    EXPECT_EQ(stageSizeFor({540, 960}), (PixelSize{540, 960}));
    EXPECT_EQ(stageSizeFor({300, 1000}), (PixelSize{300, 600}));
    EXPECT_EQ(letterbox({600, 800}, {1000, 400}), (PixelRect{350, 0, 300, 400}));
    EXPECT_EQ(letterbox({600, 800}, {300, 1000}), (PixelRect{0, 300, 300, 400}));
}

TEST(EventTranslator, OnlyTheLeftButtonIsAPointerAndItCountsInStagePixels) {
    EventTranslator translator({600, 800});
    const SDL_Event move{.motion = {.type = SDL_MOUSEMOTION, .x = 500, .y = 200}};
    const auto button = [](Uint32 type, Uint8 which) {
        return SDL_Event{.button = {.type = type, .button = which, .x = 350, .y = 0}};
    };
    for (const auto& event : {move, button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT), move,
                              button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT), move,
                              button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT), move}) {
        translator.translate(event, {1000, 400});
    }
    const auto events = translator.takeEvents();
    ASSERT_EQ(events.size(), 3U);
    const auto drag = std::get<PointerEvent>(events[1]);
    EXPECT_EQ(drag.phase, PointerEvent::Phase::Move);
    EXPECT_EQ(drag.x, 300);
    EXPECT_EQ(drag.y, 400);
}

TEST(EventTranslator, ReportsOnlyChangesOfActivity) {
    EventTranslator translator({600, 800});
    for (const Uint8 kind : {SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_FOCUS_LOST,
                             SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_GAINED}) {
        translator.translate({.window = {.type = SDL_WINDOWEVENT, .event = kind}}, {600, 800});
    }
    const auto events = translator.takeEvents();
    ASSERT_EQ(events.size(), 2U);
    EXPECT_TRUE(std::holds_alternative<DeactivateEvent>(events[0]));
    EXPECT_TRUE(std::holds_alternative<ActivateEvent>(events[1]));
}

TEST(OffscreenContext, GivesBackWhatWasDrawnTheRightWayUp) {
    OffscreenContext context({4, 4});
    glClearColor(0, 0, 1, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 4, 1);
    glClearColor(1, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);

    const Bitmap picture = context.readPixels();
    EXPECT_TRUE(std::ranges::equal(picture.pixel(0, 0), std::array{0, 0, 255, 255}));
    EXPECT_TRUE(std::ranges::equal(picture.pixel(3, 3), std::array{255, 0, 0, 255}));
}

} // namespace
} // namespace lumora
