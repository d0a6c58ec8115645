#pragma once

#include "platform/clock.hpp"
#include "platform/signal.hpp"

#include <string>

namespace lumora {

struct LocalNotification {
    /// Also the payload that it carries.
    int notid = 0;
    Instant date = 0;
    std::string title;
    std::string message;
    std::string actionText;
};

/// The device's local notifications. A request that the device refuses is lost without a word.
class Notifier {
public:
    virtual ~Notifier() = default;

    [[nodiscard]] virtual bool registered() const = 0;
    virtual void registerApp() = 0;

    virtual void schedule(const LocalNotification& notification) = 0;
    virtual void cancel(int notid) = 0;
    virtual void setBadge(int number) = 0;

    /// One arrived while the game ran, or the game was resumed from one.
    Signal<> noticed;
};

} // namespace lumora
