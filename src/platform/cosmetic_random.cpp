/*
 * Joins draws from the system's random device into one 64-bit seed.
 */
#include "platform/cosmetic_random.hpp"

#include <random>

namespace lumora {

std::uint64_t CosmeticRandom::systemSeed() {
    std::random_device source;
    return std::uniform_int_distribution<std::uint64_t>()(source);
}

} // namespace lumora
