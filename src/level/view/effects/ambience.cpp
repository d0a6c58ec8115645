/*
 * Runs two repeating timers, one that moves a single blink clip among plain cells and one, in lava
 * mode, that lights a random lava cell. Both draw a new cell at each tick, and the lights are kept
 * by cell for later use.
 */
#include "level/view/effects/ambience.hpp"

#include "level/view/effects/effect_pool.hpp"
#include "platform/scheduler.hpp"

namespace lumora {
namespace {

constexpr double BLINK_PERIOD = 600;

constexpr double LIGHT_PERIOD = 490;
constexpr double LIGHT_SCALE = 8;
constexpr double LIGHT_ALPHA = 0.9;
constexpr double SHORTEST_GLOW = 1.4;
constexpr double LONGEST_GLOW = 2.4;
constexpr Rgb LAVA_A_LIGHT = 0xFF6C00;
constexpr Rgb LAVA_B_LIGHT = 0xAE00FF;

} // namespace

void Ambience::start() {
    setIdling(true);
    blink_ = kit_.pool.take(*this, "AnimGemBlink");
    // Without a clip no timer is set, which is why createGemsBlink can use blink_ unchecked.
    if (blink_ != nullptr) {
        blink_->setScale(CLIP_SCALE);
        kit_.ui.scheduler.every(lifetime(), BLINK_PERIOD, [this] { createGemsBlink(); });
        createGemsBlink();
    }
    if (kit_.play.params().gameMode == GameMode::Lava) {
        kit_.ui.scheduler.every(lifetime(), LIGHT_PERIOD, [this] { createLavaLights(); });
        createLavaLights();
    }
}

void Ambience::createGemsBlink() {
    if (const std::vector<rules::Cell> cells = kit_.play.board().plainCells(); !cells.empty()) {
        blink_->setPosition(cornerOf(kit_.drawFrom(cells)));
        blink_->gotoAndPlay(1);
    }
}

void Ambience::createLavaLights() {
    const rules::Board& board = kit_.play.board();
    std::vector<rules::Cell> dark;
    for (const rules::Cell cell : rules::WINDOW_CELLS) {
        const rules::Gem* gem = board.gem(cell);
        const bool molten = gem != nullptr && gem->isLava() && gem->type != layout_code::LAVA_UPGRADED;
        // A cell whose light is still swelling or fading is left out, so its tween is not started
        // a second time.
        if (molten && !(lightAt(cell) && lightAt(cell)->tweening())) {
            dark.push_back(cell);
        }
    }
    if (dark.empty()) {
        return;
    }

    const rules::Cell cell = kit_.drawFrom(dark);
    Handle<Image>& light = lightAt(cell);
    if (!light) {
        light = kit_.ui.images.gemImage(*this, assets::FIELD_LAVA_FX);
        light->setPosition(centreOf(cell));
        light->setScale(LIGHT_SCALE);
        light->setBlend(Blend::Add);
        light->setAlpha(0);
    }
    // Set at every glow, because a reused light may now lie over the other kind of lava.
    const bool kindA = board.gem(cell)->type == layout_code::LAVA_A;
    light->setTint(kindA ? LAVA_A_LIGHT : LAVA_B_LIGHT);
    light->setRotation(kindA ? 0 : std::numbers::pi);
    const double glow = kit_.random.between(SHORTEST_GLOW, LONGEST_GLOW);
    // One pass up and one back: a glow of 2 rises for 1 and fades for 1, which leaves the light at
    // alpha 0.
    light->tween(glow / 2, ease::cosInOut).alpha(LIGHT_ALPHA).repeat(2).reverse();
}

} // namespace lumora
