#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace lumora {

/// The nearest whole number, halves going up. `std::round` differs below zero.
[[nodiscard]] inline double nearest(double value) {
    return std::floor(value + 0.5);
}

/// Cuts the fraction. Unlike a cast it is defined for every value: NaN gives 0, and the rest saturates.
[[nodiscard]] inline int toInt(double value) {
    using Limits = std::numeric_limits<int>;
    if (std::isnan(value)) {
        return 0;
    }
    return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

[[nodiscard]] inline int nearestInt(double value) {
    return toInt(nearest(value));
}

} // namespace lumora
