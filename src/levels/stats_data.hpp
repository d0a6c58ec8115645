#pragma once

#include <array>
#include <cstdint>

namespace lumora {

/// What the daily tasks and the analytics want to know of a play. An undo takes none of it back.
struct StatsData {
    /// The level had never been won before this play.
    bool winFirst = false;
    /// Gems removed, by colour.
    std::array<int, 8> colors{};
    /// Specials made by matches, by subtype.
    std::array<int, 17> boosterCreated{};
    /// By booster.
    std::array<int, 17> boosterUsed{};
    int boosterUsedSummary = 0;
    int boosterUserContinue = 0;
    int movesMade = 0;
    /// At the last turn end.
    int movesLeft = 0;
    /// The wall-clock instant of the set-up.
    std::int64_t timestamp = 0;
    double score = 0;
    /// The score before the finale.
    double scoreBeforeBoosters = 0;
    double progress = 0;
    /// The moves, or the time in bonus units, that the finale paid out.
    int movesRemained = 0;

    bool operator==(const StatsData&) const = default;
};

} // namespace lumora
