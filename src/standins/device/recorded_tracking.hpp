#pragma once

#include "platform/device/tracking.hpp"

#include <deque>

namespace lumora {

class Log;

/// Stands in for outside analytics, install attribution and push. It sends nothing anywhere: it writes each
/// call down as a line, without the keys.
class RecordedTracking final : public OutsideAnalytics, public InstallAttribution, public PushService {
public:
    explicit RecordedTracking(Log& log) : log_(log) {}

    void startSession(const std::string& /*apiKey*/) override { record("analytics start"); }
    void endSession() override { record("analytics end"); }
    void logEvent(std::string_view name, const Parameters& parameters) override;
    void logError(std::string_view name, std::string_view message) override;

    void startAttribution(const std::string& advertiserId, const std::string& conversionKey) override;
    [[nodiscard]] bool running() const override { return attributing_; }
    void markExistingUser() override { record("attribution existing user"); }
    void measureSession() override { record("attribution session"); }
    void measurePurchase(const AttributedPurchase& purchase) override;

    void startPush(const std::string& /*apiKey*/, const std::string& /*senderId*/) override {
        record("push start");
    }
    void registerForRemoteNotifications() override { record("push register"); }

    /// The latest, oldest first.
    [[nodiscard]] const std::deque<std::string>& calls() const { return calls_; }

private:
    void record(std::string call);

    Log& log_;
    std::deque<std::string> calls_;
    bool attributing_ = false;
};

} // namespace lumora
