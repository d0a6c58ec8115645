/*
 * Runs one chain at a time: tryNext takes a code off rest_, and that network's answer either ends
 * the run or calls tryNext again. The connections of the current step hang on step_, so renewing
 * it ends the wait for the network before. Each run finishes in end, which reports the outcome.
 */
#include "mobile/adverts/ad_chain_run.hpp"

namespace lumora {
namespace {

/// Only network B keeps an advert for each moment.
AdSlot slotFor(AdNetworkCode code, AdLocation location) {
    if (code == AdNetworkCode::B) {
        switch (location) {
        case AdLocation::Activate: return AdSlot::Startup;
        case AdLocation::Interlevel: return AdSlot::LevelComplete;
        case AdLocation::GameOver: return AdSlot::GameOver;
        }
    }
    return AdSlot::Default;
}

} // namespace

void AdChainRun::start(const AdChain& chain, AdLocation location) {
    rest_.assign(chain.begin(), chain.end());
    location_ = location;
    tryNext();
}

void AdChainRun::tryNext() {
    step_.renew();
    if (rest_.empty()) {
        end(Outcome::Exhausted);
        return;
    }
    // Checked again before each network, even in a chain without B. An empty chain has already
    // ended as Exhausted by then.
    if (const auto* b = networks_.find(AdNetworkCode::B); b != nullptr && b->onScreen()) {
        end(Outcome::Blocked);
        return;
    }

    const AdNetworkCode code = rest_.front();
    rest_.pop_front();
    auto* network = networks_.find(code);
    if (network == nullptr) {
        tryNext();
    } else if (code == AdNetworkCode::C) {
        showIfReady(*network);
    } else {
        showWhenLoaded(*network, slotFor(code, location_));
    }
}

void AdChainRun::showWhenLoaded(InterstitialNetwork& network, AdSlot slot) {
    if (network.ready(slot)) {
        show(network, slot);
        return;
    }
    // Both reports are connected before load, so that one sent during the call is heard too.
    network.loaded.connect(step_, [this, &network, slot](AdSlot loaded) {
        if (loaded == slot) {
            show(network, slot);
        }
    });
    network.loadFailed.connect(step_, [this, slot](AdSlot failed) {
        if (failed == slot) {
            tryNext();
        }
    });
    network.load(slot);
}

void AdChainRun::show(InterstitialNetwork& network, AdSlot slot) {
    step_.renew();
    network.displayed.connect(step_, [this] { end(Outcome::Shown); });
    network.show(slot);
}

// Network C is never waited for.
void AdChainRun::showIfReady(InterstitialNetwork& network) {
    if (network.ready(AdSlot::Default)) {
        network.show(AdSlot::Default);
        end(Outcome::Shown);
    } else {
        // The chain moves on first; the advert loaded afterwards can only serve a later run.
        tryNext();
        network.load(AdSlot::Default);
    }
}

void AdChainRun::end(Outcome outcome) {
    // Stopping before the signal lets a listener start a new run, which a later stop would cut
    // off.
    stop();
    ended.emit(outcome);
}

} // namespace lumora
