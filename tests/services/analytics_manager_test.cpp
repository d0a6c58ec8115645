/*
 * Runs AnalyticsManager on a virtual clock, a test save and a test database, and checks what it
 * writes on its two ways out. Rows for the sink stay in the sink's stored cache, because the
 * network is offline, and takeRows() reads them there after ending the session. Rows for the
 * database are read with onlyRow(), which expects exactly one of its class. build() puts a new
 * manager over the same save, so a test can play several starts of the game.
 */
#include "platform/device/device_facts.hpp"
#include "services/analytics/analytics_manager.hpp"
#include "standins/device/recorded_tracking.hpp"
#include "support/test_database.hpp"
#include "support/test_save.hpp"

namespace lumora::test {
namespace {

using Json = nlohmann::json;

class AnalyticsManagerTest : public testing::Test {
protected:
    AnalyticsManagerTest() { build(); }

    // emplace() destroys the manager at hand and builds the next on the same storage, settings and
    // clocks, so this acts as a restart of the game.
    void build() {
        analytics.emplace(AnalyticsManager::Services{player.storage, server, time.scheduler, time.wallClock,
                                                     offline, player.random, player.settings, record(),
                                                     player.database(), player.levels, player.mobile, device,
                                                     outside},
                          Os::Android, PixelSize{600, 800});
    }

    AnalyticsManager::Record record() {
        return {{player->account, player->config, player->levelOverrides}, player->lives};
    }

    /// Ends the session, and answers what the sink has been given since this was last asked.
    Json takeRows() {
        analytics->end();
        const Json cache = stored("AnalyticsTallymarkCache1.0")["cache"];
        Json rows = Json::array();
        // Session rows are skipped but still counted, so that rowsTaken stays an index into the
        // whole stored cache. This holds while nothing is sent, as a confirmed upload would take
        // rows from the front.
        for (; rowsTaken < cache.size(); ++rowsTaken) {
            if (!cache[rowsTaken]["event"].get<std::string>().starts_with("SESSION_")) {
                rows.push_back(cache[rowsTaken]);
            }
        }
        return rows;
    }

    [[nodiscard]] Json stored(const char* name) const {
        return Json::parse(player.storage.read(name).value());
    }

    /// The columns that the game wrote, but for the player.
    Json onlyRow(const std::string& className) {
        const Json rows = server.rows(className);
        EXPECT_EQ(rows.size(), 1U) << className;
        Json row = rows.at(0);
        EXPECT_EQ(row["playerId"]["objectId"], player->account.baseId());
        for (const char* column : {"objectId", "createdAt", "updatedAt", "playerId"}) {
            row.erase(column);
        }
        return row;
    }

    VirtualTime time;
    TestDatabase server{time};
    TestSave player{time, {.server = &server}};
    /// Keeps every row in the cache.
    Reachability offline{false};
    DeviceFacts device{.details = DeviceDetails{.manufacturer = "Maker", .model = "One", .osVersion = "9"}};
    RecordedTracking outside{player.log};
    std::optional<AnalyticsManager> analytics;
    std::size_t rowsTaken = 0;
};

TEST_F(AnalyticsManagerTest, TheFirstStartIsTheInstallationAndLaterOnesCountDays) {
    // Neither this event, which comes before init(), nor the second init() shows in the rows:
    // INSTALL stands alone, with the version 1 of the first call.
    analytics->event("TOO_EARLY");
    player.settings.set("language", "ru-RU");
    analytics->init(1);
    analytics->init(2);
    analytics->start();
    const Json first = takeRows();
    ASSERT_EQ(first.size(), 1U);
    EXPECT_EQ(first[0]["event"], "INSTALL");
    EXPECT_EQ(first[0]["version"], 1);
    EXPECT_EQ(first[0]["param1i"], 800);
    EXPECT_EQ(first[0]["param1s"], "ru-RU");
    EXPECT_EQ(first[0]["param3s"], "android");

    // Each entry is one more start on the same save. The clock stands at day 0, 0, 3 and then 1
    // after the installation. Going back two days gives CHEAT_TIME with -2 and counts as another
    // start in the day, so startsInDay goes from 1 to 2, while daysFromInstall falls from 3 to 1.
    const struct {
        int daysLater;
        const char* event;
        int startsInDay;
        int daysFromInstall;
    } starts[] = {{0, nullptr, 1, 0}, {0, nullptr, 2, 0}, {3, "START_DAY", 1, 3}, {-2, "CHEAT_TIME", 2, 1}};
    int startCounter = 1;
    for (const auto& start : starts) {
        time.wallClock.skip(start.daysLater * MS_PER_DAY);
        build();
        analytics->init(1);

        const Json rows = takeRows();
        ASSERT_EQ(rows.size(), start.event ? 1U : 0U);
        if (start.event) {
            EXPECT_EQ(rows[0]["event"], start.event);
            EXPECT_EQ(rows[0]["param0i"], start.daysLater);
        }
        EXPECT_EQ(stored("Lumora_Analytics_1.01")["startCounter"], ++startCounter);
        EXPECT_EQ(stored("Lumora_Analytics_1.01")["startInDayCounter"], start.startsInDay);
        EXPECT_EQ(analytics->daysFromInstall(), start.daysFromInstall);
    }
}

TEST_F(AnalyticsManagerTest, DropsAnEventThatRepeatsTheOneBefore) {
    analytics->init(1);
    // An event is compared with the last one only, by name, texts and the whole part of its
    // numbers: 2.4 and 2.9 both count as 2, and a 0 equals a missing number. The last A is kept
    // because a B came between.
    const struct {
        AnalyticsEvent event;
        bool kept;
    } cases[] = {
        {{"A"}, true},         {{"A"}, false},       {{"A", {0}}, false},       {{"A", {2.4}}, true},
        {{"A", {2.9}}, false}, {{"B", {2.9}}, true}, {{"B", {2}, {"x"}}, true}, {{"A"}, true},
    };
    // Passes over the INSTALL row, so that each case below counts only its own. It also ends the
    // session, which is why each case starts one.
    takeRows();
    for (const auto& [event, kept] : cases) {
        analytics->start();
        analytics->event(event.name, event.numbers, event.texts);
        EXPECT_EQ(takeRows().size(), kept ? 1U : 0U);
    }
}

TEST_F(AnalyticsManagerTest, OnlyAChangeOfRowIsAReconnection) {
    analytics->init(1);
    for (const char* id : {"first", "first", "second"}) {
        analytics->updateUserId(id);
    }
    const Json rows = takeRows();
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[1]["event"], "RECONNECT");
    EXPECT_EQ(rows[1]["param0s"], "second");
    EXPECT_EQ(rows[1]["param1s"], "first");
}

TEST_F(AnalyticsManagerTest, ErrorsAndPurchasesBecomeRowsOfTheDatabase) {
    player.winLevels(LevelId{3});
    analytics->init(1);
    // If this reached the database as the warning does, onlyRow("Errors") below would count two
    // rows.
    analytics->attention({"Store", "only for the sink"});
    // ABSENT leaves errorData1 out of the row, while 0 is written as errorData2.
    analytics->warning({"Store", "step", "reason"}, {ABSENT, 0});
    analytics->event("BUY_BOOSTER_SUCCESS", {5, 3}, {"Title", "levelMap", "lm_diamond", 31});
    analytics->event("BUY_SALEPROMOTION_SUCCESS", {17, 100}, {"Title", "inLevel", "lm_pack1", 131});
    analytics->publisherEventParse({.won = true, .levelNum = 3, .stars = 2});

    EXPECT_EQ(onlyRow("Errors"), (Json{{"eventType", "WARNING"},
                                       {"class", "Store"},
                                       {"action", "step"},
                                       {"errorText", "reason"},
                                       {"errorData2", 0},
                                       {"os", "android"},
                                       {"target", "device"},
                                       {"socialNetwork", "fb"},
                                       {"appVersion", "1.4.0.0"},
                                       {"configVersion", std::to_string(player->config->version)},
                                       {"productsVersion", std::to_string(player->config->productsVersion)},
                                       {"levelsVersion", "0"}}));
    EXPECT_EQ(
        onlyRow("ItemsPurchased"),
        (Json{{"maxDoneLevel", 3}, {"location", "levelMap"}, {"product", "lm_diamond"}, {"goldLeft", 31}}));
    EXPECT_EQ(onlyRow("IAPs"), (Json{{"levelNum", player.levels.level().value()},
                                     {"maxDoneLevel", 3},
                                     {"location", "inLevel"},
                                     {"product", "lm_pack1"},
                                     {"goldAdded", 100}}));
    EXPECT_EQ(onlyRow("Victories")["stars"], 2);
}

TEST_F(AnalyticsManagerTest, TheDeviceIsDescribedOnceAtAViewOfTheMap) {
    analytics->init(1);
    // The first description is lost, so a later view has to send it again. The next answer is held
    // back while more views come, and they must not add a second row.
    server.nextFaults = {Fault::LoseRequest, Fault::DelayReply};
    for (int view = 0; view < 5; ++view) {
        // The number differs at each view, so that no event is dropped as a repeat of the one
        // before.
        analytics->event("MAP_SHOW", {view});
        time.run(TestDatabase::DELAY / 2);
    }
    EXPECT_EQ(onlyRow("Devices"), (Json{{"name", "Maker One"}, {"os", "Android 9"}}));
    EXPECT_TRUE(player->account.deviceDataSended());
}

TEST_F(AnalyticsManagerTest, AStoreThatCannotBeWrittenIsReportedOnce) {
    // Storage fails from before init(), so the report has to come by way of the database.
    player.storage.setFailing(true);
    analytics->init(1);
    const Json row = onlyRow("Errors");
    EXPECT_EQ(row["class"], "AnalitycsManager");
    EXPECT_EQ(row["action"], "flushResult");
    EXPECT_GT(row["errorData1"], 0);
}

} // namespace
} // namespace lumora::test
