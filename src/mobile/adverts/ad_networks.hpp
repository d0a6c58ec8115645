#pragma once

#include "core/platform_config.hpp"
#include "mobile/adverts/fs_ad_strategy.hpp"
#include "platform/device/adverts.hpp"
#include "platform/device/tracking.hpp"

namespace lumora {

class Log;

/// Starts the three advert networks, and keeps an advert ready in each.
class AdNetworks {
public:
    struct Services {
        InterstitialNetwork& a;
        InterstitialNetwork& b;
        InterstitialNetwork& c;
        BannerNetwork& banners;
        OutsideAnalytics& analytics;
        Log& log;
    };

    explicit AdNetworks(const Services& services);

    void start(const PlatformConfig& config, const std::string& publisherId);
    /// Loads an advert wherever none is ready.
    void preload();

    /// Null for a network that has no account or did not start.
    [[nodiscard]] InterstitialNetwork* find(AdNetworkCode code) const;
    /// Empty until it is reported, and when the player limits tracking.
    [[nodiscard]] const std::string& advertisingId() const { return advertisingId_; }

private:
    void loadIfMissing(AdNetworkCode code, AdSlot slot) const;

    Services services_;
    std::map<AdNetworkCode, InterstitialNetwork*> started_;
    std::string advertisingId_;
    Lifetime lifetime_;
};

} // namespace lumora
