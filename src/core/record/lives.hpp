#pragma once

#include "core/record/player_store.hpp"
#include "core/record/start_values.hpp"

namespace lumora {

struct LivesState {
    int heart = LIVES_MAX;
    /// Until the next life returns; 0 when none is missing.
    Millis time = 0;
    /// When the last missing life returns, and how long that is from now; 0 when none is missing.
    Instant lastTime = 0;
    Millis timeFull = 0;
};

/// Lives are not counted down: each lost life is the instant at which it returns, so they refill while the
/// game is closed.
class Lives {
public:
    Lives(PlayerStore& store, const StartValues& start, const WallClock& clock)
        : store_(store), start_(start), clock_(clock) {}

    /// Not const: a life that has returned is stored as such, and stays if the clock is then set back.
    [[nodiscard]] LivesState state();
    /// False when none is left.
    bool take();
    /// Never beyond a full set. The lives that would have returned last are the ones given.
    void give(int count);
    void refill() { give(LIVES_MAX); }

private:
    PlayerStore& store_;
    const StartValues& start_;
    const WallClock& clock_;
};

} // namespace lumora
