#include "rest_meter.hpp"
#include "support/test_level.hpp"

#include <benchmark/benchmark.h>

namespace lumora {
namespace {

/// A full board with something of every layer on it, and the two given specials in its middle.
std::string busyLevel(std::string_view pair) {
    return fmt::format(R"(gameMode = 1
        moveLimit = 99
        score = [100000, 200000, 300000]
        colors = 6
        randomSeed = 7
        bombsEnabled = 1
        bombsStartTime = 40
        [board]
        |:1 o o o o o o o -:2
        o o o o o o o o o
        o o !:3 o o o *:4 o o
        o o o o o o o o o
        o o o o {} o o o
        o o o o o o o o o
        o H2 o o +:5 o o S2 o
        o o o o o o o o o
        B3 o o o o o o o #+
        [floor]
        3 . . . . . . . 3
        . . . . . . . . .
        . 2 2 2 2 2 2 2 .
        . 2 1 1 1 1 1 2 .
        . 2 1 1 1 1 1 2 .
        . 2 1 1 1 1 1 2 .
        . 2 2 2 2 2 2 2 .
        . . . . . . . . .
        . . . . . . . . 3
        [blockers]
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . A2 A3 B2 . B3 A1 A4 .
        )",
                       pair);
}

/// Ticks and batches frames, and keeps what the worst of them took.
class FrameMeter {
public:
    explicit FrameMeter(test::TestLevel& level) : level_(level) {}

    void frame() {
        level_.frame();
        level_.stage.paint(list_);
        benchmark::DoNotOptimize(list_.quads.data());
        drawCalls_ = std::max(drawCalls_, list_.batches.size());
        quads_ = std::max(quads_, list_.quads.size());
    }

    void report(benchmark::State& state) const {
        state.counters["draw_calls"] = static_cast<double>(drawCalls_);
        state.counters["quads"] = static_cast<double>(quads_);
    }

private:
    test::TestLevel& level_;
    DrawList list_;
    std::size_t drawCalls_ = 0;
    std::size_t quads_ = 0;
};

/// A board at rest, with its glints and its hint. Target: at most 30 draw calls.
void frameBoard(benchmark::State& state) {
    test::TestLevel level({busyLevel("$ R:1")});
    level.start();
    FrameMeter meter(level);
    for ([[maybe_unused]] auto iteration : state) {
        meter.frame();
    }
    meter.report(state);
}
BENCHMARK(frameBoard)->Name("frame_board")->Unit(benchmark::kMillisecond);

/// Long enough for the hint to start swaying.
constexpr Millis SETTLING = 5000;

/// The same board once it has settled, ticked at 60 a second, with the frames that are worth showing painted
/// and weighed: the pixels that the driver fills and blends in each frame shown, and how many frames are
/// shown in a second. Targets: 30 frames a second, and 1.5 screens blended.
void frameRest(benchmark::State& state) {
    test::TestLevel level({busyLevel("$ R:1")});
    level.start();
    level.run(SETTLING);
    bench::RestMeter meter(level.stage);
    for ([[maybe_unused]] auto iteration : state) {
        level.frame();
        meter.frame();
    }
    meter.report(state);
}
BENCHMARK(frameRest)
    ->Name("frame_rest")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10 * bench::TICKS_PER_SECOND);

/// The frames from the swap of a diamond with a cross, which turns a whole colour into crosses and fires
/// them, to the end of the cascade. Target: at most 100 draw calls, and under 1 ms.
void frameCascade(benchmark::State& state) {
    test::TestLevel level({busyLevel("$ +:1")});
    level.start();
    FrameMeter meter(level);
    for ([[maybe_unused]] auto iteration : state) {
        if (level.level.takesSwap() || !level.results.empty()) {
            state.PauseTiming();
            level.start();
            level.swap({{4, 4}, {5, 4}});
            state.ResumeTiming();
        }
        meter.frame();
    }
    meter.report(state);
}
BENCHMARK(frameCascade)->Name("frame_cascade")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace lumora
