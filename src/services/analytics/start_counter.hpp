#pragma once

#include "platform/clock.hpp"

namespace lumora {

class Analytics;
class Storage;

/// The analytics store: it remembers the installation, counts the starts, and notices a new day or a clock
/// that was set back.
class StartCounter {
public:
    StartCounter(Storage& storage, const WallClock& clock, Analytics& analytics);

    /// True once, at the first start ever, which is not counted further.
    bool takeInstall();
    void countStart();
    [[nodiscard]] int daysFromInstall() const;

private:
    [[nodiscard]] Instant today() const { return clock_.localMidnight(clock_.now()); }
    void flush();

    Storage& storage_;
    const WallClock& clock_;
    Analytics& analytics_;

    bool installFlag_ = false;
    /// The days of the last counted start and of the installation, as local midnights.
    Instant dayTimestamp_ = today();
    Instant dayFirstTimestamp_ = today();
    int startCounter_ = 1;
    int startInDayCounter_ = 0;
};

} // namespace lumora
