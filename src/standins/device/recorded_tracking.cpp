#include "standins/device/recorded_tracking.hpp"

#include "platform/log.hpp"

namespace lumora {
namespace {

constexpr std::size_t CALLS_KEPT = 200;

} // namespace

void RecordedTracking::logEvent(std::string_view name, const Parameters& parameters) {
    auto call = fmt::format("event {}", name);
    for (const auto& [key, value] : parameters) {
        call += fmt::format(" {}={}", key, value);
    }
    record(std::move(call));
}

void RecordedTracking::logError(std::string_view name, std::string_view message) {
    record(fmt::format("error {}: {}", name, message));
}

void RecordedTracking::startAttribution(const std::string& /*advertiserId*/,
                                        const std::string& /*conversionKey*/) {
    attributing_ = true;
    record("attribution start");
}

void RecordedTracking::measurePurchase(const AttributedPurchase& purchase) {
    record(fmt::format("attribution purchase {} {} {}", purchase.title, purchase.price, purchase.currency));
}

void RecordedTracking::record(std::string call) {
    log_.info("Not sent: {}", call);
    calls_.push_back(std::move(call));
    if (calls_.size() > CALLS_KEPT) {
        calls_.pop_front();
    }
}

} // namespace lumora
