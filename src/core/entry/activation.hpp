#pragma once

#include "core/build_info.hpp"
#include "core/ports/core_ports.hpp"
#include "platform/signal.hpp"
#include "platform/timer.hpp"

namespace lumora {

class Log;

/// Stops the game when it goes to the background, and starts it again a moment after it has come back.
class Activation {
public:
    static constexpr Millis RESTART_DELAY = 500;

    Activation(Scheduler& scheduler, const CorePorts& ports, Log& log)
        : ports_(ports), log_(log), restart_(scheduler) {}

    /// The display exists from now on, so there is something to stop and restart.
    void startDisplay();
    /// From the window.
    void activate();
    void deactivate();
    /// The level tester plays on in the background.
    void setIgnored(bool ignored) { ignored_ = ignored; }

    [[nodiscard]] bool activeStatus() const { return active_; }
    /// Whether frames are to be ticked and drawn.
    [[nodiscard]] bool displayRunning() const { return displayRunning_; }
    [[nodiscard]] int frameRate() const { return active_ ? FRAMERATE_MAX : FRAMERATE_MIN; }

    /// Once the display runs again.
    Signal<> activated;
    /// At once, while the display still runs.
    Signal<> deactivated;

private:
    const CorePorts& ports_;
    Log& log_;
    Timer restart_;
    bool active_ = true;
    bool ignored_ = false;
    bool displayStarted_ = false;
    bool displayRunning_ = false;
};

} // namespace lumora
