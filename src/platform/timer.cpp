/*
 * Puts a callback on the scheduler under a lifetime renewed at each start.
 */
#include "platform/timer.hpp"

namespace lumora {

void Timer::after(double delayMs, Scheduler::Callback callback) {
    pending_.renew();
    scheduler_.after(pending_, delayMs, [this, callback = std::move(callback)] {
        // Ended first, since the callback may start the timer again or destroy it, and nothing
        // here may touch it afterwards.
        cancel();
        if (ownerAlive()) {
            callback();
        }
    });
}

void Timer::every(double periodMs, Scheduler::Callback callback) {
    pending_.renew();
    scheduler_.every(pending_, periodMs, [this, callback = std::move(callback)] {
        if (ownerAlive()) {
            callback();
        }
    });
}

} // namespace lumora
