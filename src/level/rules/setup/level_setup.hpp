#pragma once

#include "level/rules/model/play_state.hpp"

namespace lumora::rules {

/// The state of a play before its first frame.
[[nodiscard]] PlayState setUpLevel(const PlaySetup& setup);

/// A generator that can be drawn from: a seed that would leave it stuck at 0 is replaced by `fallback`.
[[nodiscard]] RandomSeed usableGenerator(std::uint32_t seed, std::uint32_t fallback = 1);

} // namespace lumora::rules
