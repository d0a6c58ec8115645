#pragma once

#include "core/level_id.hpp"
#include "core/os.hpp"
#include "core/ports/analytics.hpp"
#include "platform/pixel_size.hpp"
#include "services/analytics/analytics_tallymark.hpp"
#include "services/analytics/event_row_writer.hpp"
#include "services/analytics/start_counter.hpp"

namespace lumora {

class Lives;
class OutsideAnalytics;
class Settings;

/// The front of analytics. It drops an event that repeats the one before it, hands every other to the game's
/// own analytics system, and lets `EventRowWriter` keep the important ones in the database.
class AnalyticsManager final : public Analytics {
public:
    /// The parts of the player's record that the rows name, and the lives that a session ends with.
    struct Record {
        EventRowWriter::Record rows;
        Lives& lives;
    };

    struct Services {
        Storage& storage;
        HttpClient& http;
        Scheduler& scheduler;
        const WallClock& wallClock;
        const Reachability& network;
        CosmeticRandom& random;
        const Settings& settings;
        Record record;
        Database& database;
        const LevelFacts& levels;
        const MobileFacts& mobile;
        const DeviceFacts& device;
        OutsideAnalytics& outside;
    };

    AnalyticsManager(const Services& services, Os os, PixelSize stage);

    void init(std::uint32_t appVersion) override;
    void start() override;
    void end() override;
    void updateVersion(VersionType type, std::uint32_t value) override { sink_.setVersion(type, value); }
    [[nodiscard]] int daysFromInstall() const override { return starts_.daysFromInstall(); }

    /// The player's row id, for the rows that are sent from now on.
    void updateUserId(const std::string& id);
    /// Keeps the result of a level in the database.
    void publisherEventParse(const LevelResultRow& result) { rows_.write(result); }
    /// Tells the outside analytics service of "levelComplete" or "levelFailed".
    void publisherEventFlurry(std::string_view name, LevelId level);

private:
    void report(AnalyticsEvent event) override;
    void reportInstall();

    Services services_;
    Os os_;
    PixelSize stage_;
    AnalyticsTallymark sink_;
    StartCounter starts_;
    EventRowWriter rows_;
    bool initialized_ = false;
    bool started_ = false;
    /// In the form in which repeats are compared.
    AnalyticsEvent previous_;
};

} // namespace lumora
