/*
 * Keeps the due time as a fraction of a millisecond, so that rounding does not add up over the
 * ticks.
 */
#include "platform/frame_pacer.hpp"

#include <algorithm>
#include <cmath>

namespace lumora {

void FramePacer::setRate(double ticksPerSecond) {
    // The new period counts from the last tick, not from now.
    const double lastTick = due_ - period_;
    period_ = MS_PER_SECOND / ticksPerSecond;
    due_ = lastTick + period_;
}

Millis FramePacer::untilNextTick() const {
    return std::max<Millis>(0, static_cast<Millis>(std::ceil(due_)) - clock_.now());
}

bool FramePacer::takeTick() {
    const auto now = static_cast<double>(clock_.now());
    if (now < due_) {
        return false;
    }
    // A tick less than a period late keeps the rhythm; a later one starts it afresh. With a period
    // of 10, due at 100: taken at 104, the next is due at 110; taken at 125, at 135.
    due_ = (now - due_ < period_ ? due_ : now) + period_;
    return true;
}

} // namespace lumora
