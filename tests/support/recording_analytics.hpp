/*
 * Stands in for analytics by keeping in memory what it is told. Events pile up in the order they
 * are reported, a version overwrites the earlier one of its type, and the session flag follows the
 * last start or end. Tests read these fields directly or through count().
 */
#pragma once

#include "core/ports/analytics.hpp"

#include <algorithm>
#include <map>
#include <vector>

namespace lumora::test {

/// Keeps every event, repeats included, for the test to look at.
class RecordingAnalytics final : public Analytics {
public:
    std::vector<AnalyticsEvent> events;
    std::map<VersionType, std::uint32_t> versions;
    bool inSession = false;
    int days = 0;

    /// How many events of that name begin with those texts.
    [[nodiscard]] int count(std::string_view name, const std::vector<AnalyticsText>& texts = {}) const {
        // The texts are compared as a prefix: {"a"} matches an event with {"a", "b"}, and an empty
        // list matches on the name alone.
        return static_cast<int>(std::ranges::count_if(events, [&](const AnalyticsEvent& event) {
            return event.name == name && std::equal(texts.begin(), texts.end(), event.texts.begin());
        }));
    }

    void init(std::uint32_t appVersion) override {
        updateVersion(VersionType::Application, appVersion);
        start();
    }
    void start() override { inSession = true; }
    void end() override { inSession = false; }
    void updateVersion(VersionType type, std::uint32_t value) override { versions[type] = value; }
    [[nodiscard]] int daysFromInstall() const override { return days; }

private:
    void report(AnalyticsEvent event) override { events.push_back(std::move(event)); }
};

} // namespace lumora::test
