/*
 * Runs the curtain as three steps on one repeating timer. `loadStart` begins `showStep`, which at
 * full opacity hands over to `waitStep` and sets the queued groups loading; `waitStep` polls them
 * until none is busy, and `hideStep` follows by itself or on `loadHide`. `startStep` records the
 * step and its due time, and `tick` calls it through a member pointer. Each step settles the timer
 * before it dispatches, as listeners may call back in.
 */
#include "resources/assets.hpp"

#include "core/entry/back_key.hpp"
#include "display/quad.hpp"
#include "display/stage.hpp"
#include "display/viewport.hpp"
#include "resources/catalogue/look.hpp"

#include <utility>

namespace lumora {
namespace {

/// Enough for any shape of screen.
constexpr double COVER_SIDE = 6000;
constexpr double FADE_MS = 400;
// At or below this, about 0.004, the cover counts as gone; `hideStep` then sets it to exactly 0.
constexpr double CLEAR_ALPHA = 1.0 / 255;
/// As often as the loop turns.
constexpr double TICK_MS = 2.0 / 60;
constexpr double SHORTEST_TICK_MS = 1.0 / 60;
// Caps a stall at 1000 / 400 = 2.5 whole fades, enough to end a fade in a single tick.
constexpr double LONGEST_TICK_MS = 1000;

} // namespace

Assets::Assets(AssetStore& store, bool highDefinition, Scheduler& scheduler, BackKey& backKey,
               Handle<Node> loaderText)
    : Node("Assets"),
      groups_(store, highDefinition),
      clock_(scheduler.clock()),
      backKey_(backKey),
      loaderText_(std::move(loaderText)),
      timer_(scheduler, lifetime()) {
    add<Quad>(COVER_SIDE, COVER_SIDE, assets::UI_COLOR_BACKGROUND).centrePivot();
    setBackdrop(true);
    setPosition(DESIGN_CENTRE);
    setAlpha(0);
    setVisible(false);
}

void Assets::coverStage(Stage& stage) {
    auto& cover =
        stage.scene().add<Quad>(stage.size().width, stage.size().height, assets::UI_COLOR_BACKGROUND);
    cover.setBackdrop(true);
}

void Assets::load(AssetGroup group) {
    toFront();
    groups_.load(group);
}

void Assets::load(const LevelData& level, const std::vector<std::string>& guardian) {
    toFront();
    groups_.load(level, guardian);
}

void Assets::loadStart(LoadOptions options) {
    backKey_.hold(BackKey::LOADING);
    autoHide_ = options.autoHideLoader;
    loading_ = true;
    if (options.fastStart) {
        setCover(1);
    }
    setShown(options.visibleFlag);
    startStep(&Assets::showStep, DELAY_LOADSTART);
}

void Assets::loadHide() {
    if (loading_) {
        autoHide_ = true;
    } else {
        startStep(&Assets::hideStep, DELAY_LOADFINISH);
    }
}

void Assets::startStep(Step step, Millis delay) {
    step_ = step;
    lastTick_ = clock_.now();
    stepDue_ = lastTick_ + delay;
    timer_.every(TICK_MS, [this] { tick(); });
    toFront();
}

void Assets::tick() {
    toFront();
    const Millis now = clock_.now();
    // `lastTick_` moves on even while the step is not due, so a delay does not pile up into the
    // first fade: a 16 ms tick gives 16 / 400 = 0.04.
    const auto elapsed = static_cast<double>(now - std::exchange(lastTick_, now));
    if (now > stepDue_) {
        (this->*step_)(std::clamp(elapsed, SHORTEST_TICK_MS, LONGEST_TICK_MS) / FADE_MS);
    }
}

void Assets::showStep(double fade) {
    setCover(alpha() + fade);
    if (alpha() < 1) {
        return;
    }
    // Chosen before the dispatch, so that a step started by a listener is not overwritten on
    // return.
    startStep(&Assets::waitStep, DELAY_LOADWAIT);
    try {
        dispatch(LoadingStart{});
    } catch (...) {
        // The old screen's fault must not leave the new one without its pictures.
        groups_.beginLoading();
        throw;
    }
    groups_.beginLoading();
}

void Assets::waitStep(double /*fade*/) {
    if (groups_.busy()) {
        return;
    }
    timer_.cancel();
    // Must precede `loadHide`, which while loading would only set `autoHide_` and leave the
    // curtain up.
    loading_ = false;
    if (autoHide_) {
        loadHide();
    }
    dispatch(LoadingComplete{groups_.anyFailed() ? LOADING_ERROR : LOADING_SUCCESS});
}

void Assets::hideStep(double fade) {
    setCover(alpha() - fade);
    if (alpha() > CLEAR_ALPHA) {
        return;
    }
    timer_.cancel();
    setCover(0);
    setShown(false);
    backKey_.release(BackKey::LOADING);
    dispatch(LoadingFinish{});
}

void Assets::setCover(double alpha) {
    setAlpha(alpha);
    if (loaderText_) {
        loaderText_->setAlpha(alpha);
    }
}

void Assets::setShown(bool shown) {
    setVisible(shown);
    if (loaderText_) {
        loaderText_->setVisible(shown);
    }
}

} // namespace lumora
