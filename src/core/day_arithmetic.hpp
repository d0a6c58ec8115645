#pragma once

#include "platform/arithmetic.hpp"
#include "platform/clock.hpp"

namespace lumora {

/// To the nearest whole unit, or with `ceil` up to the next.
[[nodiscard]] inline int unitsBetween(Instant oldDate, Instant newDate, Millis unit, bool ceil) {
    const double span = static_cast<double>(newDate) - static_cast<double>(oldDate);
    const double units = span / static_cast<double>(unit);
    return toInt(ceil ? std::ceil(units) : nearest(units));
}

[[nodiscard]] inline int getDaysBetweenDates(Instant oldDate, Instant newDate, bool ceil = false) {
    return unitsBetween(oldDate, newDate, MS_PER_DAY, ceil);
}

[[nodiscard]] inline int getHoursBetweenDates(Instant oldDate, Instant newDate, bool ceil = false) {
    return unitsBetween(oldDate, newDate, MS_PER_HOUR, ceil);
}

} // namespace lumora
