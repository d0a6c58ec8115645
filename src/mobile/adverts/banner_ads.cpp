/*
 * Keeps the latest banner request in waiting_ until configure has run. releaseWaiting then sends
 * it through the same checks again, so a switch turned off meanwhile still stops it.
 */
#include "mobile/adverts/banner_ads.hpp"

namespace lumora {

void BannerAds::showNativeBannerAd(PixelRect rect) {
    if (config_.paid || !enabled_) {
        return;
    }
    if (!configured_) {
        waiting_ = rect;
        return;
    }
    waiting_.reset();
    // The match is exact: on a screen 1920 high, y 1820 with height 100 means bottom, y 1819 means
    // top.
    const bool atBottom = rect.y + rect.height == screen_.height;
    network_.showBanner(config_.adNetworkABannerId, atBottom ? BannerEdge::Bottom : BannerEdge::Top);
}

void BannerAds::hideNativeBannerAd() {
    waiting_.reset();
    network_.destroyBanner();
}

void BannerAds::disableBannerAds() {
    enabled_ = false;
    hideNativeBannerAd();
}

void BannerAds::configure(std::optional<bool> enabled) {
    enabled_ = enabled.value_or(enabled_);
    configured_ = true;
}

void BannerAds::releaseWaiting() {
    if (waiting_) {
        showNativeBannerAd(*waiting_);
    }
}

} // namespace lumora
