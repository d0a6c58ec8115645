#pragma once

#include "platform/timer.hpp"

namespace lumora {

class Account;
class BannerAds;
struct ScreenMetrics;

/// The strip under the board that a banner advert may fill. It keeps the level's wish for a banner apart
/// from the request made to the network, because the player may pay, and so lose the banner, in mid-play.
class BannerSlot {
public:
    BannerSlot(BannerAds& ads, const ScreenMetrics& screen, const Account& account, Scheduler& scheduler)
        : ads_(ads), screen_(screen), account_(account), delay_(scheduler) {}

    void showBanner(double delayMs = 0);
    void hideBanner();
    /// Follows a change in whether the player gets banners.
    void updateBanner();

    /// In stage pixels. The room is kept whether or not a banner shows yet.
    [[nodiscard]] int height() const;

private:
    [[nodiscard]] bool enabled() const;

    BannerAds& ads_;
    const ScreenMetrics& screen_;
    const Account& account_;
    Timer delay_;
    bool wanted_ = false;
    bool requested_ = false;
};

} // namespace lumora
