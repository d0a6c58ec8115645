#pragma once

#include "platform/signal.hpp"

namespace lumora {

/// Whether the game's server can be reached. By itself it holds what it is told, which is all that the
/// embedded database and tests need; a `ReachabilityProbe` keeps it true to a real server.
class Reachability {
public:
    explicit Reachability(bool online = true) : online_(online) {}

    [[nodiscard]] bool online() const { return online_; }

    void setOnline(bool online) {
        if (std::exchange(online_, online) != online) {
            changed.emit(online);
        }
    }

    Signal<bool> changed;

private:
    bool online_;
};

} // namespace lumora
