#pragma once

#include "platform/arithmetic.hpp"
#include "platform/cosmetic_random.hpp"

#include <cstddef>

namespace lumora {

/// An index into a list that is not empty. The first and the last come up half as often as the others, and
/// the configured lists are weighted with that in mind.
[[nodiscard]] inline std::size_t roundedDraw(CosmeticRandom& random, std::size_t count) {
    return static_cast<std::size_t>(nearest(random.next() * static_cast<double>(count - 1)));
}

} // namespace lumora
