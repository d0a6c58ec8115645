#pragma once

#include "mobile/adverts/fs_ad_strategy.hpp"
#include "platform/timer.hpp"

namespace lumora {

class Account;
class Activation;
class Analytics;
class DialogStates;
class FullscreenAds;
class NoAdsDialog;
class Node;

/// Offers the moments for a fullscreen advert; whether one shows is the mobile layer's to decide. Every
/// attempt ends in `ApplicationAdsFinished`, for which the result dialogs' buttons wait.
class AdFlow {
public:
    struct Services {
        FullscreenAds& ads;
        Activation& activation;
        const Account& account;
        DialogStates& dialogStates;
        Analytics& analytics;
        Scheduler& scheduler;
        NoAdsDialog& noAdsDialog;
    };

    AdFlow(Node& root, const Services& services);

    /// Takes the place of a request whose delay is still running.
    void showFullscreenAd(AdLocation location, Millis delay = 0);
    void cancelPending() { fullscreenAdTimeout_.cancel(); }

private:
    void ask(AdLocation location);
    void finish(bool shown);

    Node& root_;
    Services services_;
    Timer fullscreenAdTimeout_;
};

} // namespace lumora
