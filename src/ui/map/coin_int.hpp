#pragma once

#include "platform/timer.hpp"
#include "ui/map/counter_widget.hpp"

namespace lumora {

class Coins;
class Local;

/// The coin balance. It asks the database now and then, ever more rarely while nothing happens, and not at
/// all while it is invisible or the game is paused.
class CoinInt : public CounterWidget {
public:
    static constexpr Millis RETRY_DELAY = 90'000;
    static constexpr Millis RETRY_DELAY_MAX = 3 * RETRY_DELAY;

    /// With `touch`, a tap sends `CoinsStoreShow`.
    CoinInt(const UiKit& kit, Coins& coins, bool touch = true);

    /// Shows the local balance, asks the database, and starts the waiting afresh.
    void update() { setStateCoin(true); }

private:
    void setStateCoin(bool fetch);
    void poll(Millis delay, bool fetch);

    Coins& coins_;
    const Local& local_;
    Timer timer_;
    bool paused_ = false;
};

} // namespace lumora
