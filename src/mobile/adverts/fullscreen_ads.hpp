#pragma once

#include "mobile/adverts/ad_chain_run.hpp"
#include "mobile/promotion/cross_promotion.hpp"
#include "mobile/purchases.hpp"
#include "platform/timer.hpp"

namespace lumora {

/// Decides whether a fullscreen advert may show now, and has a chain of networks find one. When none does
/// in time, one of the maker's own games is promoted instead.
class FullscreenAds {
public:
    using Callback = std::function<void(bool shown)>;

    static constexpr Millis DEFAULT_TIMEOUT = 10 * MS_PER_SECOND;

    struct Services {
        const AdNetworks& networks;
        CrossPromotion& promotion;
        const Purchases& purchases;
        MobileStore& store;
        OutsideAnalytics& analytics;
        RandomUtil& random;
        Scheduler& scheduler;
        const WallClock& clock;
    };

    FullscreenAds(const Services& services, const PlatformConfig& config);

    /// A refusal is answered at once. A newer request ends an unanswered one, whose callback never comes.
    void showFullscreenAd(AdLocation location, const Lifetime& owner, Callback callback,
                          Millis timeout = DEFAULT_TIMEOUT);
    void disableFSAds();

    /// Until this, requests wait for the remote configuration. None leaves the switch as it is.
    void configure(std::optional<bool> enabled);
    /// Runs the request that waited, if there is one.
    void releaseWaiting();

private:
    void request(AdLocation location, Millis timeout);
    [[nodiscard]] std::optional<AdLocationRule> ruleAllowingNow(AdLocation location);
    void onChainEnded(AdChainRun::Outcome outcome);
    void promoteInstead(std::string_view event);
    void noteAdvertTime();
    void stop();
    void answer(bool shown);

    Services services_;
    const PlatformConfig& config_;
    AdChainRun chain_;
    bool enabled_ = true;
    bool configured_ = false;
    bool waiting_ = false;
    AdLocation location_ = AdLocation::Activate;
    Callback pending_;
    /// The time-out, or the pause before a promotion.
    Timer timer_;
    Lifetime lifetime_;
};

} // namespace lumora
