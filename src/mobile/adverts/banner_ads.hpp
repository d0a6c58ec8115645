#pragma once

#include "core/platform_config.hpp"
#include "mobile/screen_metrics.hpp"
#include "platform/device/adverts.hpp"

namespace lumora {

/// The banner that runs along an edge of the screen during a level.
class BannerAds {
public:
    BannerAds(BannerNetwork& network, const ScreenMetrics& screen, const PlatformConfig& config)
        : network_(network), screen_(screen), config_(config) {}

    /// At the bottom if the rectangle ends there, else at the top.
    void showNativeBannerAd(PixelRect rect);
    void hideNativeBannerAd();
    void disableBannerAds();

    /// Until this, the banner waits for the remote configuration. None leaves the switch as it is.
    void configure(std::optional<bool> enabled);
    /// Shows the banner that waited, if it is still wanted.
    void releaseWaiting();

private:
    BannerNetwork& network_;
    const ScreenMetrics& screen_;
    const PlatformConfig& config_;
    bool enabled_ = true;
    bool configured_ = false;
    std::optional<PixelRect> waiting_;
};

} // namespace lumora
