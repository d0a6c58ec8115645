#pragma once

#include "core/random_seed.hpp"
#include "levels/level_data.hpp"
#include "platform/arithmetic.hpp"

#include <vector>

namespace lumora::rules {

// Every draw here rounds to the nearest, so the two ends come half as often as what lies between them. The
// levels are balanced for that.

[[nodiscard]] inline int drawBetween(RandomSeed& random, CountRange range) {
    return nearestInt(range[0] + (static_cast<double>(range[1]) - range[0]) * random.random());
}

/// `size` must not be 0.
[[nodiscard]] inline int drawIndex(RandomSeed& random, std::size_t size) {
    return drawBetween(random, {0, static_cast<int>(size) - 1});
}

[[nodiscard]] inline int drawFrom(RandomSeed& random, const std::vector<int>& choices) {
    return choices[drawIndex(random, choices.size())];
}

/// Takes one draw for each element, the last included.
template <typename Element>
[[nodiscard]] std::vector<Element> shuffled(RandomSeed& random, std::vector<Element> elements) {
    for (auto rest = elements.begin(); rest != elements.end(); ++rest) {
        const auto drawn = rest + drawIndex(random, elements.end() - rest);
        std::rotate(rest, drawn, drawn + 1);
    }
    return elements;
}

/// The first `count` of the shuffled elements, or all if there are fewer.
template <typename Element>
[[nodiscard]] std::vector<Element> drawSome(RandomSeed& random, std::vector<Element> elements, int count) {
    elements = shuffled(random, std::move(elements));
    elements.resize(std::clamp(count, 0, static_cast<int>(elements.size())));
    return elements;
}

} // namespace lumora::rules
