/*
 * Turns the level's wish for a banner into at most one open request, made at once or after a
 * delay, and withdraws it when the wish or the player's entitlement ends.
 */
#include "level/view/banner_slot.hpp"

#include "core/record/account.hpp"
#include "mobile/adverts/banner_ads.hpp"

#include <utility>

namespace lumora {

void BannerSlot::showBanner(double delayMs) {
    wanted_ = true;
    // The exchange runs only when banners are enabled, so a refused call leaves `requested_` false
    // and a later updateBanner() can still make the request.
    if (!enabled() || std::exchange(requested_, true)) {
        return;
    }
    const auto show = [this] { ads_.showNativeBannerAd(screen_.bannerAdBottomRect); };
    if (delayMs > 0) {
        delay_.after(delayMs, show);
    } else {
        show();
    }
}

void BannerSlot::hideBanner() {
    wanted_ = false;
    if (std::exchange(requested_, false)) {
        delay_.cancel();
        ads_.hideNativeBannerAd();
    }
}

void BannerSlot::updateBanner() {
    if (wanted_ && enabled()) {
        showBanner();
    } else {
        hideBanner();
    }
}

int BannerSlot::height() const {
    return enabled() ? screen_.bannerAdBottomRect.height : 0;
}

bool BannerSlot::enabled() const {
    return account_.adsEnabled(AdsType::Banner);
}

} // namespace lumora
