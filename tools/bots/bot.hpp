#pragma once

#include "level/rules/play.hpp"

namespace lumora::bots {

enum class BotKind {
    /// Makes any legal move.
    Random,
    /// Tries each move on a copy of the play, as far as the first new gem, and makes the one that leaves the
    /// best position. It never sees the refills to come.
    Careful,
};

/// A player that uses no boosters. Its choices depend on nothing but its seed and the play.
class Bot {
public:
    Bot(BotKind kind, std::uint32_t seed);

    /// Nothing when there is no legal move.
    [[nodiscard]] std::optional<rules::Swap> choose(const rules::Play& play);

private:
    [[nodiscard]] rules::Swap bestOf(const std::vector<rules::Swap>& swaps, const rules::Play& play);

    BotKind kind_;
    RandomSeed random_;
};

/// Spreads small, neighbouring numbers over all the generator's states; as seeds they would start alike.
[[nodiscard]] std::uint32_t scatterSeed(std::uint64_t number);

} // namespace lumora::bots
