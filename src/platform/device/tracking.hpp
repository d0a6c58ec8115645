#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The outside services that are told things, and never answer.

namespace lumora {

/// Where the device lacks the service, every call does nothing.
class OutsideAnalytics {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    virtual ~OutsideAnalytics() = default;

    virtual void startSession(const std::string& apiKey) = 0;
    virtual void endSession() = 0;
    virtual void logEvent(std::string_view name, const Parameters& parameters) = 0;
    virtual void logError(std::string_view name, std::string_view message) = 0;
};

/// A purchase of one item. The event's own revenue is 0: the item carries it.
struct AttributedPurchase {
    std::string title;
    double price = 0;
    std::string currency;
    std::string orderId;
};

/// Tells which campaign brought the player.
class InstallAttribution {
public:
    virtual ~InstallAttribution() = default;

    virtual void startAttribution(const std::string& advertiserId, const std::string& conversionKey) = 0;
    [[nodiscard]] virtual bool running() const = 0;
    virtual void markExistingUser() = 0;
    virtual void measureSession() = 0;
    virtual void measurePurchase(const AttributedPurchase& purchase) = 0;
};

class PushService {
public:
    virtual ~PushService() = default;

    /// The sender id may be empty.
    virtual void startPush(const std::string& apiKey, const std::string& senderId) = 0;
    virtual void registerForRemoteNotifications() = 0;
};

} // namespace lumora
