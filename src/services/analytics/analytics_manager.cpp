/*
 * Guards the order of a session and filters events on their way out. init sets the application
 * version and opens the first session; after that, end and start take turns, and a call that
 * repeats the last one does nothing. Events that reach report go to both the sink and the row
 * writer, unless they are repeats or come before init.
 */
#include "services/analytics/analytics_manager.hpp"

#include "core/record/lives.hpp"
#include "platform/arithmetic.hpp"
#include "platform/device/device_facts.hpp"
#include "platform/device/tracking.hpp"
#include "platform/languages.hpp"

#include <climits>

namespace lumora {
namespace {

constexpr const char* TABLE_KEY = "release";
// A pointer of 8 bytes gives 8 * 8 = 64.
constexpr int PROCESS_BITS = sizeof(void*) * CHAR_BIT;

/// Only here does a number count by its whole part, and an absent one as 0.
AnalyticsEvent comparable(AnalyticsEvent event) {
    for (std::optional<double>& number : event.numbers) {
        number = toInt(number.value_or(0));
    }
    return event;
}

} // namespace

AnalyticsManager::AnalyticsManager(const Services& services, Os os, PixelSize stage)
    : services_(services),
      os_(os),
      stage_(stage),
      sink_({services.http, services.scheduler, services.wallClock, analyticsEndpoint(services.settings)},
            services.storage, services.network, services.random),
      starts_(services.storage, services.wallClock, *this),
      rows_(services.database, services.record.rows, services.levels, services.mobile, services.device, os) {}

void AnalyticsManager::init(std::uint32_t appVersion) {
    if (!std::exchange(initialized_, true)) {
        // Comes before start because the session's first row copies the versions as they stand.
        updateVersion(VersionType::Application, appVersion);
        start();
    }
}

void AnalyticsManager::start() {
    if (!initialized_ || std::exchange(started_, true)) {
        return;
    }
    // The session opens first, so that what is logged next carries its id.
    sink_.startSession(TABLE_KEY);
    if (starts_.takeInstall()) {
        reportInstall();
    } else {
        starts_.countStart();
    }
}

void AnalyticsManager::end() {
    if (std::exchange(started_, false)) {
        sink_.endSession(services_.record.lives.state().heart);
    }
}

void AnalyticsManager::updateUserId(const std::string& id) {
    const std::string previous = sink_.userId();
    // Set before the event, since logging may start an upload at once, and that takes the current
    // id. The first id of a run has no previous one and is no reconnect.
    sink_.setUserId(id);
    if (!previous.empty() && previous != id) {
        event("RECONNECT", {}, {id, previous});
    }
}

void AnalyticsManager::publisherEventFlurry(std::string_view name, LevelId level) {
    services_.outside.logEvent(name, {{"level", std::to_string(level.value())}});
}

void AnalyticsManager::report(AnalyticsEvent event) {
    const AnalyticsEvent current = comparable(event);
    // The order of the test matters: an event before init is not remembered, so the same one after
    // init still counts as new. 2.9 and 2 compare as equal, but the event is passed on with its
    // own numbers.
    if (initialized_ && std::exchange(previous_, current) != current) {
        sink_.logEvent(event);
        rows_.onEvent(event);
    }
}

void AnalyticsManager::reportInstall() {
    const auto languages = reportedLanguages(services_.settings);
    event("INSTALL", {stage_.width, stage_.height, 0, 0},
          {services_.device.getDeviceOS().value_or(""), languages.empty() ? "?" : languages.front(),
           PROCESS_BITS, osName(os_)});
}

} // namespace lumora
