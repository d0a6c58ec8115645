#pragma once

#include "platform/timer.hpp"

namespace lumora {

/// A time-out that counts only the seconds in which the game is in front: a player who is typing a password
/// into another window has not timed out.
class ForegroundTimeout {
public:
    explicit ForegroundTimeout(Scheduler& scheduler) : ticks_(scheduler) {}

    void start(Millis limit, Scheduler::Callback expired) {
        left_ = limit;
        ticks_.every(INTERVAL_STEP, [this, expired = std::move(expired)] {
            if (!active_) {
                return;
            }
            left_ -= INTERVAL_STEP;
            if (left_ <= 0) {
                cancel();
                expired();
            }
        });
    }
    void cancel() { ticks_.cancel(); }
    void setActive(bool active) { active_ = active; }

private:
    static constexpr Millis INTERVAL_STEP = MS_PER_SECOND;

    Timer ticks_;
    Millis left_ = 0;
    bool active_ = true;
};

} // namespace lumora
