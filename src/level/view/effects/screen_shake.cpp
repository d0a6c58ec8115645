/*
 * Keeps one shake as an amplitude and two countdowns, and picks a new offset at intervals until
 * the time is up.
 */
#include "level/view/effects/screen_shake.hpp"

namespace lumora {
namespace {

constexpr double JOLT_TIME = 33;

} // namespace

void ScreenShake::createJitter(double power, double time) {
    const bool running = amplitude_ > 0;
    amplitude_ = std::max(amplitude_, power * AMPLITUDE);
    if (power > 0 && !running) {
        left_ = time;
        // With no wait left, the first jolt comes at the next update.
        wait_ = 0;
        angle_ = random_.between(0, 2 * std::numbers::pi);
    }
}

void ScreenShake::update(double step, bool held) {
    left_ -= step;
    wait_ -= step;
    if (held || amplitude_ <= 0) {
        return;
    }
    if (left_ <= 0) {
        amplitude_ = 0;
        offset_ = {};
    } else if (wait_ < 0) {
        wait_ = JOLT_TIME;
        // Negating the old angle flips the jolt vertically, give or take a radian.
        angle_ = random_.between(-1, 1) - angle_;
        offset_ = Point{std::cos(angle_), std::sin(angle_)} * amplitude_;
    }
}

} // namespace lumora
