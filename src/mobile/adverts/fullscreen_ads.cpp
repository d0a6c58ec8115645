/*
 * A request that passes the checks starts a timer and a chain side by side, and whichever finishes
 * first settles it. The chain reports to onChainEnded, the timer to promoteInstead, and the caller
 * hears the result through answer. Before configure has run, a request only sets waiting_, and
 * releaseWaiting repeats it with the default time-out.
 */
#include "mobile/adverts/fullscreen_ads.hpp"

namespace lumora {
namespace {

/// So that a promotion does not jump at a player who has only just come back.
constexpr double PAUSE_ON_ACTIVATE_MS = 2000;

FSAdStrategy builtInStrategy() {
    using enum AdNetworkCode;
    return {{AdLocation::Activate, {.networks = {{B}}, .interval = 900, .notonfirst = true}},
            {AdLocation::Interlevel, {.networks = {{B, A}}, .interval = 180}},
            {AdLocation::GameOver, {.networks = {{B, A}, {B, A}}, .interval = 180}}};
}

// With an interval of 180, an advert 180,000 ms ago is still too soon, and one 180,001 ms ago is
// not. Before the first advert nothing is too soon.
bool tooSoon(const AdLocationRule& rule, std::optional<Instant> lastAdvert, Instant now) {
    return lastAdvert &&
           (!rule.interval || static_cast<double>(now - *lastAdvert) <= *rule.interval * MS_PER_SECOND);
}

} // namespace

FullscreenAds::FullscreenAds(const Services& services, const PlatformConfig& config)
    : services_(services), config_(config), chain_(services.networks), timer_(services.scheduler) {
    chain_.ended.connect(lifetime_, [this](AdChainRun::Outcome outcome) { onChainEnded(outcome); });
}

void FullscreenAds::showFullscreenAd(AdLocation location, const Lifetime& owner, Callback callback,
                                     Millis timeout) {
    // An empty callback stays null, which tells answer that nobody is waiting.
    pending_ = callback ? Callback(owner.guard(std::move(callback))) : nullptr;
    request(location, timeout);
}

void FullscreenAds::disableFSAds() {
    enabled_ = false;
    stop();
    answer(false);
}

void FullscreenAds::configure(std::optional<bool> enabled) {
    enabled_ = enabled.value_or(enabled_);
    configured_ = true;
}

void FullscreenAds::releaseWaiting() {
    if (waiting_) {
        request(location_, DEFAULT_TIMEOUT);
    }
}

void FullscreenAds::request(AdLocation location, Millis timeout) {
    stop();
    location_ = location;
    const bool wanted = !config_.paid && enabled_ && !services_.purchases.purchaseInProgress();
    if (wanted && !configured_) {
        waiting_ = true;
    } else if (const auto rule = wanted ? ruleAllowingNow(location) : std::nullopt) {
        // The timer is set before the chain starts, because the chain may end inside start.
        // onChainEnded then cancels this timer; set afterwards, it would go off for a request
        // already settled.
        timer_.after(static_cast<double>(timeout), [this] { promoteInstead("fsAdTimeout"); });
        const int chain = services_.random.generateRandom(0, static_cast<int>(rule->networks.size()));
        chain_.start(rule->networks[chain], location);
    } else {
        answer(false);
    }
}

std::optional<AdLocationRule> FullscreenAds::ruleAllowingNow(AdLocation location) {
    const FSAdStrategy strategy = services_.store->fsadstrategy.value_or(builtInStrategy());
    const auto found = strategy.find(location);
    if (found == strategy.end()) {
        return std::nullopt;
    }
    const AdLocationRule& rule = found->second;
    if (tooSoon(rule, services_.store->lastFullscreenAdTime, services_.clock.now()) || !rule.enabled) {
        return std::nullopt;
    }
    // With the built-in rules, an Activate request refused here keeps Interlevel and GameOver
    // quiet for the next 180 seconds.
    if (rule.notonfirst && services_.store.firstLaunch()) {
        // Counted as an advert, which gives a new player some peace at the other locations too.
        noteAdvertTime();
        return std::nullopt;
    }
    // The rule is returned as a copy, since the reference points into the local strategy.
    return rule.networks.empty() ? std::nullopt : std::optional(rule);
}

void FullscreenAds::onChainEnded(AdChainRun::Outcome outcome) {
    timer_.cancel();
    const auto promote = [this] { promoteInstead("fsAdNonAvailable"); };
    if (outcome == AdChainRun::Outcome::Shown) {
        noteAdvertTime();
        answer(true);
    } else if (outcome == AdChainRun::Outcome::Blocked) {
        answer(false);
    } else if (location_ == AdLocation::Activate) {
        // The pause uses the same timer as the time-out, so a newer request or disableFSAds
        // cancels the promotion through stop.
        timer_.after(PAUSE_ON_ACTIVATE_MS, promote);
    } else {
        promote();
    }
}

void FullscreenAds::promoteInstead(std::string_view event) {
    // Ends the chain first, so that a late load cannot open an advert over the promotion.
    stop();
    answer(services_.promotion.showPromoInterstitial());
    services_.analytics.logEvent(event, {});
}

void FullscreenAds::noteAdvertTime() {
    services_.store.update([this](KVSaveData& data) { data.lastFullscreenAdTime = services_.clock.now(); });
}

void FullscreenAds::stop() {
    waiting_ = false;
    timer_.cancel();
    chain_.stop();
}

void FullscreenAds::answer(bool shown) {
    // pending_ is emptied before the call, so a callback that makes a new request does not lose
    // the new callback.
    if (const auto callback = std::exchange(pending_, nullptr)) {
        callback(shown);
    }
}

} // namespace lumora
