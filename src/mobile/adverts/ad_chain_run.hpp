#pragma once

#include "mobile/adverts/ad_networks.hpp"

#include <deque>

namespace lumora {

/// Tries the networks of a chain in order, until one of them shows an advert.
class AdChainRun {
public:
    enum class Outcome {
        Shown,
        /// No network had an advert.
        Exhausted,
        /// An earlier advert is still on the screen.
        Blocked,
    };

    explicit AdChainRun(const AdNetworks& networks) : networks_(networks) {}

    void start(const AdChain& chain, AdLocation location);
    /// From now on no report moves the chain on, so that no advert opens once play has gone on.
    void stop() { step_.renew(); }

    /// Once for each run that is not stopped; possibly before `start` returns.
    Signal<Outcome> ended;

private:
    void tryNext();
    void showWhenLoaded(InterstitialNetwork& network, AdSlot slot);
    void show(InterstitialNetwork& network, AdSlot slot);
    void showIfReady(InterstitialNetwork& network);
    void end(Outcome outcome);

    const AdNetworks& networks_;
    std::deque<AdNetworkCode> rest_;
    AdLocation location_ = AdLocation::Activate;
    /// The wait for one network's report.
    Lifetime step_;
};

} // namespace lumora
