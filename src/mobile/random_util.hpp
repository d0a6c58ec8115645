#pragma once

#include "platform/cosmetic_random.hpp"

#include <span>
#include <vector>

namespace lumora {

/// Whole random numbers for the mobile layer. Nothing here is reproducible or touches the board.
class RandomUtil {
public:
    explicit RandomUtil(CosmeticRandom& source) : source_(source) {}

    /// From 0 to the largest `int`, both included.
    int randomInt();
    /// The lower bound is included and the upper one is not, whichever argument holds it.
    int generateRandom(int aMin, int aMax);
    bool randomBoolean() { return randomInt() % 2 == 0; }
    /// True once in `aChance` times.
    bool chance(int aChance) { return aChance < 2 || randomInt() % aChance == 0; }
    /// An index, drawn in proportion to its weight.
    int chooseWeighedItem(std::span<const int> aWeights);
    /// The numbers below `aLength`, shuffled.
    std::vector<int> generateRandomArray(int aLength);

private:
    CosmeticRandom& source_;
};

} // namespace lumora
