/*
 * Derives whole numbers, weighted choices and shuffled lists from one random source, all by way of
 * randomInt().
 */
#include "mobile/random_util.hpp"

#include "platform/arithmetic.hpp"

#include <numeric>

namespace lumora {

int RandomUtil::randomInt() {
    return nearestInt(source_.next() * std::numeric_limits<int>::max());
}

int RandomUtil::generateRandom(int aMin, int aMax) {
    const std::int64_t low = std::min(aMin, aMax);
    const std::int64_t high = std::max(aMin, aMax);
    // Equal bounds would mean a remainder by zero. For bounds 5 and 2, a draw of 7 gives 7 % 3 + 2
    // = 3.
    return low == high ? aMin : static_cast<int>(randomInt() % (high - low) + low);
}

int RandomUtil::chooseWeighedItem(std::span<const int> aWeights) {
    const auto total = std::accumulate(aWeights.begin(), aWeights.end(), std::int64_t{0});
    if (total == 0) {
        return 0;
    }
    std::int64_t left = randomInt() % total;
    // With weights 1, 0, 3, a remainder of 0 picks index 0, and 1 to 3 pick index 2; a zero weight
    // is passed over.
    for (int index = 0; index < std::ssize(aWeights); ++index) {
        left -= aWeights[index];
        if (left < 0) {
            return index;
        }
    }
    return 0;
}

std::vector<int> RandomUtil::generateRandomArray(int aLength) {
    std::vector<int> numbers(std::max(aLength, 0));
    std::iota(numbers.begin(), numbers.end(), 0);
    for (int& number : numbers) {
        std::swap(number, numbers[generateRandom(0, aLength)]);
    }
    return numbers;
}

} // namespace lumora
