#include "level/rules/play.hpp"
#include "levels/level_file.hpp"
#include "platform/cosmetic_random.hpp"

#include <benchmark/benchmark.h>

namespace lumora {
namespace {

/// A full board of four colours, which cascades more than most, with boxes for the gems to slide round.
constexpr std::string_view LEVEL = R"(
moveLimit = 30
score = [10000, 20000, 30000]
colors = 4
balancerRatio = 0.5

[board]
o o  o o o  o o o  o
o o  o o o  o o o  o
o o  o o o  o o o  o
o o  o o o  o o o  o
o B3 o o #  o o B3 o
o o  o o o  o o o  o
o o  o o o  o o o  o
o o  o o o  o o o  o
o o  o o o  o o o  o
)";

/// Whole plays of random moves at 60 Hz, with their set-up, their events and the search for every legal move.
void rulesMoves(benchmark::State& state) {
    LevelDefinition level = parseLevel(LEVEL);
    rules::PlaySetup setup{FIRST_LEVEL, std::move(level.data), std::move(level.layout)};
    CosmeticRandom random(1);
    std::int64_t moves = 0;

    for ([[maybe_unused]] auto iteration : state) {
        setup.seed = 1 + random.below(rules::PlaySetup::MAX_DRAWN_SEED);
        rules::Play play(setup);
        play.start();
        while (play.runUntilRest() && play.outcome() == rules::Outcome::Open) {
            const std::vector<rules::Swap> swaps = play.legalSwaps();
            play.swap(swaps[random.below(static_cast<int>(swaps.size()))]);
            benchmark::DoNotOptimize(play.takeEvents());
            ++moves;
        }
    }
    state.SetItemsProcessed(moves);
}
BENCHMARK(rulesMoves)->Name("rules_moves")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace lumora
