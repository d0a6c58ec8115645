/*
 * Measures what a frame of a plain sprite scene costs. A listener for `EnterFrame` moves and turns
 * the sprites, and the timed loop runs `tick` and then `paint` into one draw list that is kept
 * between iterations. The scene is built before the loop, so its cost stays out of the result.
 */
#include "display/image.hpp"
#include "display/stage.hpp"
#include "platform/cosmetic_random.hpp"

#include <benchmark/benchmark.h>

namespace lumora {
namespace {

/// The display tree alone: 2,000 sprites of one atlas, each moved, turned and batched every frame.
void frameSprites(benchmark::State& state) {
    constexpr int SPRITES = 2000;
    constexpr int CELL = 32;
    constexpr int CELLS = 8;
    constexpr Size STAGE{768, 1024};

    FaultBarrier faults;
    Stage stage(STAGE, faults);
    CosmeticRandom random(1);
    const Texture atlas = Texture::fromBitmap(Bitmap(CELL * CELLS, CELL));
    for (int index = 0; index < SPRITES; ++index) {
        // The sprites take the atlas cells in turn: index 9 gets cell 1, which starts at x = 32.
        Image& sprite = stage.scene().add<Image>(atlas.region({1.0 * CELL * (index % CELLS), 0, CELL, CELL}));
        sprite.centrePivot();
        sprite.setX(random.between(0, STAGE.width));
        sprite.setY(random.between(0, STAGE.height));
    }
    stage.scene().on<EnterFrame>([&](const EnterFrame& frame) {
        for (const auto& sprite : stage.scene().children()) {
            // Starting again at 0 keeps the sprites from drifting off the stage for good in a long
            // run.
            sprite->setY(sprite->y() < STAGE.height ? sprite->y() + 1 : 0);
            sprite->setRotation(sprite->rotation() + frame.seconds);
        }
    });

    DrawList list;
    for ([[maybe_unused]] auto iteration : state) {
        stage.tick(1.0 / 60);
        stage.paint(list);
        benchmark::DoNotOptimize(list.quads.data());
    }
    state.counters["draw_calls"] = static_cast<double>(list.batches.size());
    state.counters["quads"] = static_cast<double>(list.quads.size());
}
BENCHMARK(frameSprites)->Name("frame_sprites")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace lumora
