/*
 * Reads the system's steady and calendar clocks in whole milliseconds, and finds local midnight
 * through the virtual utcOffset, so each calendar brings its own.
 */
#include "platform/clock.hpp"

#include <ctime>

namespace lumora {

using std::chrono::duration_cast;
using std::chrono::milliseconds;

Instant WallClock::localMidnight(Instant instant) const {
    const Instant local = instant + utcOffset(instant);
    // Before 1970 the remainder is negative; adding a day makes it count from midnight, so -1 goes
    // down to -MS_PER_DAY, not up to 0.
    const Instant dayStart = local - (local % MS_PER_DAY + MS_PER_DAY) % MS_PER_DAY;
    // On the day when the clocks change, midnight had another offset than `instant` has.
    return dayStart - utcOffset(dayStart - utcOffset(instant));
}

Millis SystemClock::now() const {
    return 1 + duration_cast<milliseconds>(std::chrono::steady_clock::now() - start_).count();
}

Instant SystemWallClock::now() const {
    return duration_cast<milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

Millis SystemWallClock::utcOffset(Instant instant) const {
    const std::time_t seconds = instant / MS_PER_SECOND;
    std::tm local{};
    return localtime_r(&seconds, &local) != nullptr ? local.tm_gmtoff * MS_PER_SECOND : 0;
}

} // namespace lumora
