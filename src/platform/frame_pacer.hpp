#pragma once

#include "platform/clock.hpp"

namespace lumora {

/// Says when the next tick is due, so that the loop can sleep until then and the game ticks at one rate on
/// any display. Ticks that were lost in a stall are not made up for.
class FramePacer {
public:
    static constexpr double DEFAULT_RATE = 60;

    explicit FramePacer(const Clock& clock) : clock_(clock), due_(static_cast<double>(clock.now())) {}

    void setRate(double ticksPerSecond);
    /// How long the loop may sleep.
    [[nodiscard]] Millis untilNextTick() const;
    /// True once for each tick that has fallen due.
    [[nodiscard]] bool takeTick();

private:
    const Clock& clock_;
    double period_ = MS_PER_SECOND / DEFAULT_RATE;
    double due_;
};

} // namespace lumora
