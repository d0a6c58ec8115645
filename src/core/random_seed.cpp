/*
 * Turns one real draw into a whole number, rounding down.
 */
#include "core/random_seed.hpp"

#include "platform/arithmetic.hpp"

namespace lumora {

int RandomSeed::integer(double min, double max) {
    return toInt(std::floor(real(min, max)));
}

} // namespace lumora
