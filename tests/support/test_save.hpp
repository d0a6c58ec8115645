#pragma once

#include "core/config/config.hpp"
#include "core/save_manager.hpp"
#include "platform/cosmetic_random.hpp"
#include "platform/log.hpp"
#include "platform/settings.hpp"
#include "platform/storage/memory_storage.hpp"
#include "services/database/database.hpp"
#include "support/recording_analytics.hpp"
#include "support/virtual_time.hpp"

#include <nlohmann/json_fwd.hpp>

namespace lumora::test {

class TestDatabase;

/// The text of a file in data/.
[[nodiscard]] std::string dataFile(const std::string& name);

/// A mobile layer that says what the test has put into it.
struct FakeMobile final : MobileFacts {
    bool paying = false;
    std::string deviceId;
    bool hiddenProducts = false;
    std::optional<SaleOffer> sale;
    std::map<std::string, StorePrice> prices;

    [[nodiscard]] bool isPayingUser() const override { return paying; }
    [[nodiscard]] std::string getDeviceID() const override { return deviceId; }
    [[nodiscard]] bool showHiddenIAPs() const override { return hiddenProducts; }
    [[nodiscard]] std::optional<SaleOffer> currentSale() const override { return sale; }
    [[nodiscard]] std::optional<StorePrice> storePrice(const std::string& storeId) const override {
        return prices.contains(storeId) ? std::optional(prices.at(storeId)) : std::nullopt;
    }
    [[nodiscard]] std::string formatPrice(double amount) const override { return fmt::format("${}", amount); }
};

/// A catalogue in which every level has a move limit, every twentieth a boss, and all the same thresholds.
struct FakeLevels final : LevelFacts {
    static constexpr int BOSS_EVERY = 20;

    const Scores* scores = nullptr;

    [[nodiscard]] LevelId level() const override { return scores->level(); }
    [[nodiscard]] LevelId lastCompletedLevel() const override { return scores->lastLevel(); }
    [[nodiscard]] LevelId nextMovesLevel() const override { return lastCompletedLevel() + 1; }
    [[nodiscard]] LevelId nextBossLevel() const override {
        return LevelId{(lastCompletedLevel().value() / BOSS_EVERY + 1) * BOSS_EVERY};
    }
    [[nodiscard]] std::array<int, 3> scoreThresholds(LevelId /*level*/) const override {
        return {1000, 2000, 3000};
    }
    [[nodiscard]] std::uint32_t getLevelsVersion(bool /*isMainLevels*/) const override { return 0; }
};

struct SaveOptions {
    std::string language = "en";
    /// Shared by the devices of one test; without it, this device has an embedded database of its own.
    TestDatabase* server = nullptr;
    /// Whether the constructor calls `start`.
    bool start = true;
};

/// One device with a whole working record, on virtual time: the game's own texts and configuration, the real
/// database client, stores in memory. Link `lumora_test_save`.
///
///     test::TestSave player{time};
///     player->lives.take();
///     Widget widget(player->coins, player.local);
///
/// Analytics, levels and the mobile layer are fakes; connect the real one to `ports` in place of any.
class TestSave {
public:
    explicit TestSave(VirtualTime& time, const SaveOptions& options = {});
    ~TestSave();

    [[nodiscard]] SaveManager& save() { return run_->save; }
    SaveManager* operator->() { return &run_->save; }
    [[nodiscard]] Config& configLoader() { return run_->configLoader; }
    [[nodiscard]] Database& database() { return run_->database; }
    [[nodiscard]] TestDatabase& server() { return server_; }

    /// Opens the record, and lets it find its row.
    void start();
    /// Ends the run abruptly, and builds the next on the same stores. What was borrowed from the old one
    /// dangles, and `ports` has the fakes again.
    void relaunch();
    /// Both of the above.
    void restart();
    /// Lets a few requests make their round trips.
    void settle();
    /// Gives a score to every main level up to that one.
    void winLevels(LevelId last, int score = 2000);

    /// The player's store as it is on the disk.
    [[nodiscard]] nlohmann::json stored() const;

    MemoryStorage storage;
    Log log;
    Settings settings;
    Reachability network;
    CosmeticRandom random{1};
    RecordingAnalytics analytics;
    FakeMobile mobile;
    FakeLevels levels;
    CorePorts ports;
    Local local;

private:
    struct Run {
        explicit Run(TestSave& device);

        Database database;
        SaveManager save;
        Config configLoader;
    };

    VirtualTime& time_;
    std::unique_ptr<TestDatabase> ownServer_;
    TestDatabase& server_;
    std::optional<Run> run_;
};

} // namespace lumora::test
