/*
 * Checks RandomSeed against the known sequence of multiplier 16807 and modulus 2147483647, and
 * that its seed is its whole state.
 */
#include "core/random_seed.hpp"

#include <gtest/gtest.h>

#include <set>

namespace lumora {
namespace {

TEST(RandomSeed, IsTheMinimalStandardGenerator) {
    RandomSeed random(1);
    EXPECT_DOUBLE_EQ(random.random(), 16807.0 / 2147483647 + 2.33e-10);
    // With the draw above, this makes 10,000 draws.
    for (int draw = 1; draw < 10'000; ++draw) {
        random.random();
    }
    EXPECT_EQ(random.currentSeed(), 1043618065U);
}

TEST(RandomSeed, AStoredStateRepeatsItsDraws) {
    RandomSeed random(0xFFFFFFFF);
    std::set<int> seen;
    for (int draw = 0; draw < 100; ++draw) {
        seen.insert(random.integer(3, 7));
    }
    // The upper bound, 7, is never drawn.
    EXPECT_EQ(seen, (std::set{3, 4, 5, 6}));

    const auto stored = random.currentSeed();
    const double next = random.random();
    random.setSeed(stored);
    EXPECT_EQ(random.random(), next);
}

} // namespace
} // namespace lumora
