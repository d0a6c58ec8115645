/*
 * Shows the coin balance and refreshes it on a timer whose delay grows with each round. A call to
 * update or a change of the store's coins starts again from RETRY_DELAY.
 */
#include "ui/map/coin_int.hpp"

#include "core/application_events.hpp"
#include "core/record/coins.hpp"
#include "core/text/local.hpp"
#include "platform/arithmetic.hpp"
#include "ui/map/map_widget_events.hpp"

namespace lumora {
namespace {

constexpr double DELAY_GROWTH = 1.2;
constexpr double Y = 370;

} // namespace

CoinInt::CoinInt(const UiKit& kit, Coins& coins, bool touch)
    : CounterWidget(kit, {"coins", assets::MAP_WIDGET_BACK,
                          touch ? assets::MAP_WIDGET_GOLDPLUS : assets::MAP_WIDGET_GOLD,
                          assets::UI_COLOR_YELLOWDARK, Y}),
      coins_(coins),
      local_(kit.local),
      timer_(kit.scheduler, lifetime()) {
    setTouchable(touch);
    kit.onClick(button(), [this] { dispatch(CoinsStoreShow{}); });
    on<ApplicationPause>([this] { paused_ = true; });
    on<ApplicationResume>([this] { paused_ = false; });
    // Shows the local balance without asking the database, but still resets the delay.
    on<ApplicationStoreCoinsUpdated>([this] { setStateCoin(false); });
    update();
}

void CoinInt::setStateCoin(bool fetch) {
    poll(RETRY_DELAY, fetch);
    setReading(local_.number(coins_.getCoinsLocal()));
}

void CoinInt::poll(Millis delay, bool fetch) {
    // Delays run 90000, 108000, 129600 and so on, up to 270000.
    const Millis next =
        std::min<Millis>(nearestInt(DELAY_GROWTH * static_cast<double>(delay)), RETRY_DELAY_MAX);
    // Set before the check below, so the rounds go on while the game is paused or the widget is
    // hidden, and fetching resumes by itself.
    timer_.after(static_cast<double>(delay), [this, next] { poll(next, true); });
    if (fetch && !paused_ && visible()) {
        coins_.getCoins(
            lifetime().guard([this](int balance, bool /*success*/) { setReading(local_.number(balance)); }));
    }
}

} // namespace lumora
