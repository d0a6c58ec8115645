#include "core/entry/activation.hpp"

#include "platform/log.hpp"

namespace lumora {

void Activation::startDisplay() {
    displayStarted_ = true;
    displayRunning_ = true;
}

void Activation::activate() {
    if (ignored_) {
        return;
    }
    log_.info("[MAIN] ACTIVATE");
    active_ = true;
    ports_.analytics->start();
    if (displayStarted_) {
        restart_.after(RESTART_DELAY, [this] {
            displayRunning_ = true;
            activated.emit();
        });
    }
}

void Activation::deactivate() {
    if (ignored_) {
        return;
    }
    log_.info("[MAIN] DEACTIVATE");
    active_ = false;
    // Or the game would resume unseen.
    restart_.cancel();
    deactivated.emit();
    displayRunning_ = false;
    ports_.analytics->end();
}

} // namespace lumora
