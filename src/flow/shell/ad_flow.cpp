/*
 * Runs a request for a fullscreen advert from an optional delay through the account's permission
 * to the advert layer, and announces the end. `showFullscreenAd` leads to `ask`, and both outcomes
 * of `ask` meet in `finish`. One timer holds the delay, so at most one request is waiting.
 */
#include "flow/shell/ad_flow.hpp"

#include "core/application_events.hpp"
#include "core/entry/activation.hpp"
#include "core/ports/analytics.hpp"
#include "core/record/account.hpp"
#include "core/record/dialog_states.hpp"
#include "dialogs/notices/no_ads_dialog.hpp"
#include "mobile/adverts/fullscreen_ads.hpp"

namespace lumora {
namespace {

/// Seconds from an advert's end to the offer to remove them.
constexpr double NO_ADS_DELAY = 1;

} // namespace

AdFlow::AdFlow(Node& root, const Services& services)
    : root_(root), services_(services), fullscreenAdTimeout_(services.scheduler, root.lifetime()) {
    services.activation.activated.connect(root.lifetime(),
                                          [this] { showFullscreenAd(AdLocation::Activate); });
}

void AdFlow::showFullscreenAd(AdLocation location, Millis delay) {
    // A request dropped here has not reached `ask` and broadcasts nothing; the one that replaces
    // it does.
    cancelPending();
    if (delay > 0) {
        fullscreenAdTimeout_.after(static_cast<double>(delay), [this, location] { ask(location); });
    } else {
        ask(location);
    }
}

void AdFlow::ask(AdLocation location) {
    if (!services_.account.adsEnabled(AdsType::Fullscreen)) {
        // Listeners wait for the end of the attempt, so it is announced even when no advert may be
        // asked for.
        finish(false);
        return;
    }
    services_.analytics.event("SYS", {}, {"KVMobileUtils", "showFullscreenAd", adLocationName(location)});
    services_.ads.showFullscreenAd(location, root_.lifetime(), [this](bool shown) { finish(shown); });
}

void AdFlow::finish(bool shown) {
    root_.broadcast(ApplicationAdsFinished{});
    // The order matters: `takeNoAdsDialog` is called only after an advert that was really shown.
    if (shown && services_.dialogStates.takeNoAdsDialog() && !services_.noAdsDialog.isOpen()) {
        services_.noAdsDialog.show({.delay = NO_ADS_DELAY});
    }
}

} // namespace lumora
