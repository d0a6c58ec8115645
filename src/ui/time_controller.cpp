/*
 * Turns uneven frames into smoothed time. Each frame, `tick` adds the capped step to a raw reading
 * and draws the smoothed one a third of the way after it; of the two readings, a pause holds back
 * only `pausable_`.
 */
#include "ui/time_controller.hpp"

#include "core/application_events.hpp"
#include "display/node.hpp"

#include <utility>

namespace lumora {
namespace {

constexpr double FRAME_RATE = 60;
constexpr Millis LONGEST_FRAME = 1000;
constexpr double SMOOTHING = 3;

} // namespace

TimeController::TimeController(const Clock& clock, Node& root)
    : clock_(clock),
      lastTick_(clock.now()),
      pausable_(lastTick_),
      independent_(lastTick_),
      deltaTime_(MS_PER_SECOND / FRAME_RATE) {
    root.on<EnterFrame>(lifetime_, [this] { tick(); });
    root.on<ApplicationPause>(lifetime_, [this] { pause(); });
    root.on<ApplicationResume>(lifetime_, [this] { resume(); });
}

// `pausable_` got no steps during the pause, so it is set to the present, raw and smoothed alike;
// otherwise it would lag behind by the pause's length.
void TimeController::resume() {
    pausable_ = Reading(clock_.now());
    paused_ = false;
}

void TimeController::tick() {
    const Millis now = clock_.now();
    auto delta = static_cast<double>(std::min(now - std::exchange(lastTick_, now), LONGEST_FRAME));
    if (delta <= 0) {
        // No time has passed: start afresh, with a step that is tiny but safe to divide by.
        delta = deltaTime_ = 1 / FRAME_RATE;
        pausable_ = independent_ = Reading(now);
    }
    if (!paused_) {
        pausable_.advance(delta);
    }
    independent_.advance(delta);
    // A 50 ms frame after a steady 20 moves this to 30.
    deltaTime_ += (delta - deltaTime_) / SMOOTHING;
}

void TimeController::Reading::advance(double step) {
    raw += step;
    smoothed += (raw - smoothed) / SMOOTHING;
}

} // namespace lumora
