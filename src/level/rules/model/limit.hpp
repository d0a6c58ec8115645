#pragma once

#include "levels/level_data.hpp"
#include "platform/arithmetic.hpp"

namespace lumora::rules {

/// The moves or the milliseconds that a level allows. Each operation takes both, and uses the one that this
/// level counts.
struct Limit {
    LevelType type = LevelType::Moves;
    int used = 0;
    int allowed = 0;
    /// Only ever in a time level.
    bool clockRuns = false;

    [[nodiscard]] bool timed() const { return type == LevelType::Times; }
    [[nodiscard]] int pick(int moves, int time) const { return timed() ? time : moves; }
    [[nodiscard]] int left() const { return allowed - used; }
    /// 0 in a time level.
    [[nodiscard]] int movesLeft() const { return pick(left(), 0); }
    [[nodiscard]] bool reached() const { return used >= allowed; }

    void spend(int moves, int time) { used += std::min(pick(moves, time), left()); }
    void extend(int moves, int time) { allowed = toInt(static_cast<double>(allowed) + pick(moves, time)); }
};

} // namespace lumora::rules
