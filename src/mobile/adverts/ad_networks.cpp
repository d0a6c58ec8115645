/*
 * Starts the networks and enters those that succeed in started_. Every lookup and load goes
 * through find, so a network that is absent there is passed over without an error. Reports of
 * shown or dismissed adverts trigger the next loads.
 */
#include "mobile/adverts/ad_networks.hpp"

#include "platform/log.hpp"

namespace lumora {

using enum AdNetworkCode;

AdNetworks::AdNetworks(const Services& services) : services_(services) {
    services.banners.advertisingIdReported.connect(lifetime_, [this](const std::string& id) {
        advertisingId_ = id == BannerNetwork::LIMITED ? "" : id;
    });
    services.a.dismissed.connect(lifetime_, [this] { loadIfMissing(A, AdSlot::Default); });
    // Whichever advert B showed, both later slots are filled again. Startup is not among them, as
    // it is loaded once, in start.
    services.b.displayed.connect(lifetime_, [this] {
        loadIfMissing(B, AdSlot::LevelComplete);
        loadIfMissing(B, AdSlot::GameOver);
    });
}

void AdNetworks::start(const PlatformConfig& config, const std::string& publisherId) {
    // A start that returns nothing has succeeded; a value is the error. The advertising id is
    // requested even where A has no interstitial id and stays out of started_.
    if (!services_.a.start({publisherId, config.adNetworkAInterstitialId})) {
        services_.banners.requestAdvertisingId();
        if (!config.adNetworkAInterstitialId.empty()) {
            started_[A] = &services_.a;
        }
    }

    if (config.adNetworkBAppId.empty()) {
        services_.log.info("Advert network B has no app id, and is not used.");
    } else if (!services_.b.start({config.adNetworkBAppId, config.adNetworkBSignature})) {
        started_[B] = &services_.b;
    }

    if (const auto error = services_.c.start({})) {
        services_.log.warning("Advert network C did not start: {}", *error);
        services_.analytics.logError("networkCFailed", *error);
    } else {
        started_[C] = &services_.c;
    }

    loadIfMissing(B, AdSlot::Startup);
    preload();
}

void AdNetworks::preload() {
    loadIfMissing(A, AdSlot::Default);
    loadIfMissing(B, AdSlot::LevelComplete);
    loadIfMissing(C, AdSlot::Default);
}

InterstitialNetwork* AdNetworks::find(AdNetworkCode code) const {
    const auto found = started_.find(code);
    return found != started_.end() ? found->second : nullptr;
}

void AdNetworks::loadIfMissing(AdNetworkCode code, AdSlot slot) const {
    // The ready check lets preload run repeatedly without replacing an advert that is still
    // unused.
    if (auto* network = find(code); network != nullptr && !network->ready(slot)) {
        network->load(slot);
    }
}

} // namespace lumora
