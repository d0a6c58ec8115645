#pragma once

#include "platform/clock.hpp"
#include "platform/fault_barrier.hpp"
#include "platform/scheduler.hpp"

#include <algorithm>

namespace lumora::test {

/// Clocks and timers that move only when the test says so.
struct VirtualTime {
    static constexpr Millis TURN = 16;

    VirtualClock clock;
    VirtualWallClock wallClock{clock};
    FaultBarrier faults;
    Scheduler scheduler{clock, faults};

    /// Lets that much time pass, in turns of the loop.
    void run(Millis span) {
        for (Millis left = span; left > 0; left -= TURN) {
            clock.advance(std::min(left, TURN));
            scheduler.runDue();
        }
    }
};

} // namespace lumora::test
