/*
 * Keeps one velocity per axis, fed by drags, flings and wheel turns, and spends it frame by frame
 * in glide. The caller stores the position and passes it in each time.
 */
#include "ui/kit/inertia.hpp"

#include "display/button.hpp"
#include "display/events.hpp"
#include "platform/arithmetic.hpp"

namespace lumora {
namespace {

constexpr double SLOWEST_GLIDE = 0.5;

double within(double position, Inertia::Range range) {
    return std::min(std::max(position, range.min), range.max);
}

} // namespace

void Inertia::stop() {
    velocity_ = 0;
    gliding_ = false;
}

double Inertia::drag(double position, double step, Range range) {
    // Goes half of the way to the latest step: from rest, steps of 10 give 5, 7.5 and 8.75.
    velocity_ += (step - velocity_) / 2;
    return within(position + velocity_, range);
}

void Inertia::fling(double travel) {
    // A glide that starts at v covers v / (1 - decay).
    const double push = travel * (1 - decay_);
    // A positive product means the same direction. At a decay of 0.95 a notch of 200 adds 10.
    velocity_ = (velocity_ * push > 0 ? velocity_ : 0) + push;
    gliding_ = velocity_ != 0;
}

bool Inertia::wheel(double notches, EventFlow& flow, bool letGoOfPress) {
    if (notches == 0) {
        return false;
    }
    flow.stop();
    if (letGoOfPress) {
        Button::cancelPressAround(flow.source());
    }
    fling(notches * WHEEL_NOTCH);
    return true;
}

double Inertia::glide(double position, Range range) {
    const double wanted = position + velocity_;
    const double allowed = within(wanted, range);
    velocity_ *= decay_;
    if (allowed != wanted || std::abs(velocity_) < SLOWEST_GLIDE) {
        stop();
        return nearest(allowed);
    }
    return allowed;
}

} // namespace lumora
