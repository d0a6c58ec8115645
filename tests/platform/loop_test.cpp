/*
 * Tests the parts of the platform layer that keep the game's loop and window going. The pacer and
 * the workers run on a virtual clock, while the workers' threads are real, so those tests turn the
 * scheduler or collect by hand until the threads have answered. The memory test measures the
 * process through the system's own count. The window tests feed made-up sizes, places and SDL
 * events to the code and compare with worked figures, and the last one draws with OpenGL and reads
 * the pixels back.
 */
#include "platform/frame_pacer.hpp"
#include "platform/spare_memory.hpp"
#include "platform/storage/memory_storage.hpp"
#include "platform/thread_workers.hpp"
#include "platform/window/event_translator.hpp"
#include "platform/window/offscreen_context.hpp"
#include "platform/window/stage_fit.hpp"
#include "platform/window/window_place.hpp"
#include "support/virtual_time.hpp"

#include <GLES2/gl2.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <fstream>
#include <latch>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace lumora {
namespace {

// Each wait is as long as the pacer asks for, so 600 ticks must end at 10,000 ms. Waits rounded to
// 16 or 17 ms would end at 9,600 or 10,200 instead.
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

    // Five seconds would hold 300 ticks. One is given and the rest are dropped, or the game would
    // race to catch up after a stall.
    clock.advance(5000);
    EXPECT_TRUE(pacer.takeTick());
    EXPECT_FALSE(pacer.takeTick());
}

TEST(ThreadWorkers, RunTwoJobsAtOnceAndAnswerOnlyTheLiving) {
    test::VirtualTime time;
    // Two jobs wait here for each other, so it opens only if both run at the same time; a single
    // worker thread would hang the test. Declared before the workers, it is destroyed after them.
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
    // A job that throws has nothing to answer with: its exception comes out once at `uncaught`,
    // and the answer is not called.
    workers.run(
        owner, []() -> int { throw std::runtime_error("job"); }, [](int) { FAIL(); });
    // Ended after its job was handed over but before any turn of the scheduler. Only the answer is
    // dropped; the job itself must still run, or `meet` would never let the other one through.
    gone.end();
    // The loop ends when nothing is scheduled any more, so the workers must keep something due for
    // as long as an answer is outstanding.
    while (time.scheduler.nextDue()) {
        time.run(1);
    }
    EXPECT_TRUE(answered);
    EXPECT_EQ(faults, 1);
}

TEST(ThreadWorkers, HeldWorkersStartNothingUntilReleased) {
    test::VirtualTime time;
    ThreadWorkers workers(time.scheduler, time.faults, {}, ThreadWorkers::Start::OnRelease);
    const Lifetime owner;
    // Atomic, as the jobs count it up on the workers' threads, while `answered` is touched on the
    // test's thread alone.
    std::atomic<int> started = 0;
    int answered = 0;
    for (int job = 0; job < 3; ++job) {
        workers.run(
            owner, [&started] { return ++started; }, [&answered](int) { ++answered; });
    }
    time.run(100);
    // Time enough for a thread that was wrongly started to have begun.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(started, 0);
    workers.release();
    while (answered < 3) {
        std::this_thread::yield();
        time.run(1);
    }
    EXPECT_EQ(started, 3);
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
    // Compares a count instead of waiting for the next wake, so that one which came before the
    // wait began is not missed.
    const auto waitForWakes = [&](int count) {
        std::unique_lock lock(mutex);
        ASSERT_TRUE(woken.wait_for(lock, std::chrono::seconds(10), [&] { return wakes >= count; }));
    };
    const Lifetime owner;
    std::vector<int> answers;
    // Like the loader: each answer hands over the next file.
    std::function<void(int)> answer = [&](int number) {
        answers.push_back(number);
        // 1 asks for 2, 2 for 3, and 3 for nothing. The function has a name so that it can pass
        // itself on to the next run.
        if (number < 3) {
            workers.run(
                owner, [next = number + 1] { return next; }, answer);
        }
    };
    workers.run(
        owner, [] { return 1; }, answer);
    for (int job = 1; job <= 3; ++job) {
        // The next job is handed over within `collect`, by the answer, so each round has one new
        // wake to wait for.
        waitForWakes(job);
        workers.collect();
        EXPECT_EQ(answers.size(), static_cast<std::size_t>(job));
    }
    // No turn of the scheduler was needed.
    EXPECT_EQ(time.clock.now(), start);
    EXPECT_EQ(answers, (std::vector<int>{1, 2, 3}));
}

/// The pages of this process that are resident, from the system's count.
long residentPages() {
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return resident;
}

TEST(SpareMemory, PagesLeftFreeBetweenBlocksInUseGoBack) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizers' allocator keeps a heap of its own";
#endif
    // Some thousands of small blocks, of which one in a hundred outlives the rest, so that what the others
    // held lies free between blocks in use and cannot go back by shrinking the heap from its end.
    constexpr int BLOCKS = 20'000;
    constexpr std::size_t BLOCK = 1000;
    // 200 blocks stay, and between two of them lie 99 free ones, about 99,000 bytes: room for some
    // 24 pages of 4,096 bytes.
    constexpr int KEPT_EVERY = 100;
    std::vector<std::unique_ptr<char[]>> blocks(BLOCKS);
    for (auto& block : blocks) {
        block = std::make_unique<char[]>(BLOCK);
        std::fill_n(block.get(), BLOCK, 'x');
    }
    for (int i = 0; i < BLOCKS; ++i) {
        if (i % KEPT_EVERY != KEPT_EVERY - 1) {
            blocks[i].reset();
        }
    }
    // Taken after the blocks are freed, so that pages the allocator gives back by itself are not
    // credited to `returnSpareMemory`.
    const long before = residentPages();
    returnSpareMemory();
    const long pageBytes = sysconf(_SC_PAGESIZE);
    // About 19 MB lie free; at least half of them must go.
    EXPECT_GT((before - residentPages()) * pageBytes, BLOCKS * static_cast<long>(BLOCK) / 2);
}

// The wide screen gives a stage of 3:4, as 1080 x 3/4 = 810, and the narrow one is held to 1:2, as
// 300 x 2 = 600. In between, at 540 by 960, the stage fills the window. The default window has
// nine tenths of the screen's height, 972, and is 729 wide.
TEST(StageFit, TheStageStaysPortraitAndIsLetterboxed) {
    EXPECT_EQ(defaultWindowSize({1920, 1080}), (PixelSize{729, 972}));
    EXPECT_EQ(stageSizeFor({1920, 1080}), (PixelSize{810, 1080}));
    EXPECT_EQ(stageSizeFor({540, 960}), (PixelSize{540, 960}));
    EXPECT_EQ(stageSizeFor({300, 1000}), (PixelSize{300, 600}));
    // Both halve the stage to 300 by 400 and centre it: (1000 - 300) / 2 = 350 from the left, then
    // (1000 - 400) / 2 = 300 from the top.
    EXPECT_EQ(letterbox({600, 800}, {1000, 400}), (PixelRect{350, 0, 300, 400}));
    EXPECT_EQ(letterbox({600, 800}, {300, 1000}), (PixelRect{0, 300, 300, 400}));
}

TEST(EventTranslator, OnlyTheLeftButtonIsAPointerAndItCountsInStagePixels) {
    EventTranslator translator({600, 800});
    // In a window of 1000 by 400 the stage is drawn at half size from x = 350, so this point is
    // (500 - 350) x 2 = 300 across and 200 x 2 = 400 down.
    const SDL_Event move{.motion = {.type = SDL_MOUSEMOTION, .x = 500, .y = 200}};
    const auto button = [](Uint32 type, Uint8 which) {
        return SDL_Event{.button = {.type = type, .button = which, .x = 350, .y = 0}};
    };
    // The same move comes four times and counts once, between the left button's press and release.
    // Those three make up the events.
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

/// A flipped wheel comes as the desktop flipped it, for a player who chose natural scrolling.
TEST(EventTranslator, APressBesideTheStageIsNoTouchAndNeitherIsTheWheelThere) {
    EventTranslator translator({600, 800});
    const auto button = [](Uint32 type, int x) {
        return SDL_Event{.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = x, .y = 100}};
    };
    const auto wheel = [](int x, float notches, Uint32 direction) {
        return SDL_Event{.wheel = {.type = SDL_MOUSEWHEEL,
                                   .direction = direction,
                                   .preciseX = 0,
                                   .preciseY = notches,
                                   .mouseX = x,
                                   .mouseY = 100}};
    };
    for (const auto& event : {button(SDL_MOUSEBUTTONDOWN, 100), button(SDL_MOUSEBUTTONUP, 100),
                              wheel(100, 1, SDL_MOUSEWHEEL_NORMAL), wheel(500, 0.25F, SDL_MOUSEWHEEL_NORMAL),
                              wheel(500, 1, SDL_MOUSEWHEEL_FLIPPED)}) {
        translator.translate(event, {1000, 400});
    }
    const auto events = translator.takeEvents();
    ASSERT_EQ(events.size(), 2U);
    for (const auto& [event, notches] : {std::pair{events[0], 0.25}, {events[1], 1.0}}) {
        const auto turned = std::get<WheelEvent>(event);
        EXPECT_EQ(turned.x, 300);
        EXPECT_EQ(turned.y, 200);
        // The flipped turn keeps its sign; undoing the flip would give -1.
        EXPECT_EQ(turned.dy, notches);
    }
}

TEST(EventTranslator, F11AndAltEnterToggleFullScreenOnceWhileHeld) {
    EventTranslator translator({600, 800});
    const auto key = [](SDL_Keycode code, Uint16 mod, Uint8 repeat) {
        return SDL_Event{.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = code, .mod = mod}}};
    };
    // The second event is the key's own repeat. If it toggled too, it would leave another toggle
    // to take or cancel the first.
    translator.translate(key(SDLK_F11, 0, 0), {600, 800});
    translator.translate(key(SDLK_F11, 0, 1), {600, 800});
    EXPECT_TRUE(translator.takeFullscreenToggle());
    EXPECT_FALSE(translator.takeFullscreenToggle());
    translator.translate(key(SDLK_RETURN, KMOD_LALT, 0), {600, 800});
    translator.translate(key(SDLK_RETURN, KMOD_NONE, 0), {600, 800});
    EXPECT_TRUE(translator.takeFullscreenToggle());
    const auto events = translator.takeEvents();
    ASSERT_EQ(events.size(), 1U);
    EXPECT_EQ(std::get<EditKeyEvent>(events[0]).key, EditKey::Enter);
}

TEST(WindowPlace, TheWindowComesBackWhereItWasIfThatIsStillOnAScreen) {
    constexpr PixelSize FALLBACK{600, 800};
    const std::vector<Screen> two{{{0, 0, 1920, 1080}, {0, 30, 1920, 1050}},
                                  {{1920, 0, 1280, 1024}, {1920, 0, 1280, 1024}}};
    const std::vector<Screen> one{two.front()};
    struct Case {
        std::optional<PixelRect> last;
        std::vector<Screen> screens;
        PixelRect expected;
    };
    // A window that cannot go back is centred in the free part of the first screen: for 600 by
    // 800, (1920 - 600) / 2 = 660 and 30 + (1050 - 800) / 2 = 155. The one at 1800 hangs over the
    // edge between both screens and is centred too. At x = 2147483600 the right edge lies beyond
    // the largest 32-bit int.
    for (const auto& [last, screens, expected] : std::vector<Case>{
             {std::nullopt, one, {660, 155, 600, 800}},
             {PixelRect{100, 60, 900, 700}, one, {100, 60, 900, 700}},
             {PixelRect{2000, 100, 700, 900}, two, {2000, 100, 700, 900}},
             // Its screen has gone: the same size, in the middle of the one that is left.
             {PixelRect{2000, 100, 700, 900}, one, {610, 105, 700, 900}},
             // Taller than the room that the panel leaves.
             {PixelRect{0, 0, 1920, 1080}, one, {660, 155, 600, 800}},
             {PixelRect{1800, 100, 500, 500}, two, {710, 305, 500, 500}},
             {PixelRect{2147483600, 100, 500, 500}, one, {710, 305, 500, 500}},
         }) {
        EXPECT_EQ(placeWindow(last, FALLBACK, screens), expected)
            << (last ? last->x : -1) << " on " << screens.size();
    }
}

TEST(WindowPlace, IsStoredAndReadBackAndNonsenseIsLeftOut) {
    MemoryStorage storage;
    EXPECT_EQ(WindowPlace::read(storage), WindowPlace{});
    const WindowPlace place{PixelRect{-20, 40, 700, 900}, true};
    place.store(storage);
    EXPECT_EQ(WindowPlace::read(storage), place);

    // Replaces the place stored above. A width of 0 makes no window and 1 is not a truth value, so
    // the default comes back.
    storage.flush(WindowPlace::STORE_NAME, R"({"x": 1, "y": 2, "width": 0, "height": 5, "fullscreen": 1})");
    EXPECT_EQ(WindowPlace::read(storage), WindowPlace{});
}

TEST(EventTranslator, ReportsOnlyChangesOfActivity) {
    EventTranslator translator({600, 800});
    // The translator starts out active, so the first gain reports nothing. The loss does,
    // minimizing while inactive does not, and the last gain does.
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
    // OpenGL counts rows from the bottom, so this confines the red to the lowest row. The bitmap
    // counts from the top, where the red must come at y = 3.
    glScissor(0, 0, 4, 1);
    glClearColor(1, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);

    const Bitmap picture = context.readPixels();
    // Both clears set an alpha of 0, yet the picture is to come back opaque.
    EXPECT_TRUE(std::ranges::equal(picture.pixel(0, 0), std::array{0, 0, 255, 255}));
    EXPECT_TRUE(std::ranges::equal(picture.pixel(3, 3), std::array{255, 0, 0, 255}));
}

} // namespace
} // namespace lumora
