#pragma once

#include "core/entry/back_key.hpp"
#include "level/rules/play.hpp"
#include "level/view/level.hpp"
#include "level/view/level_host.hpp"
#include "levels/levels_manager.hpp"
#include "levels/tester/level_tester.hpp"
#include "mobile/adverts/banner_ads.hpp"
#include "support/test_save.hpp"
#include "support/test_stage.hpp"
#include "ui/time_controller.hpp"
#include "ui/ui_kit.hpp"

namespace lumora::test {

/// An overlay that shows nothing, and counts what the level asks of it.
struct FakeTutorial final : LevelTutorial {
    int shows = 0;
    int hides = 0;
    int freeButton = -1;

    int show() override {
        ++shows;
        return freeButton;
    }
    void hide() override { ++hides; }
};

/// The least of a flow. Its story scenes, 1 and 2, are bare nodes from which the test sends their events.
struct FakeHost final : LevelHost {
    explicit FakeHost(Node& root) : root(root) {}

    void applicationPause() override;
    void applicationResume() override;
    [[nodiscard]] bool levelCovered() const override { return dialogOpen; }
    [[nodiscard]] bool balanceShown() const override { return balance; }
    Node* showCutScene(int id, bool fade) override;
    [[nodiscard]] std::unique_ptr<LevelTutorial> createTutorial(LevelTutorial::Setup setup) override;

    Node& root;
    bool dialogOpen = false;
    bool balance = false;
    Handle<Node> cutScene;
    Handle<FakeTutorial> tutorial;
};

struct FakeBanner final : BannerNetwork {
    bool showing = false;

    void showBanner(const std::string& /*unitId*/, BannerEdge /*edge*/) override { showing = true; }
    void destroyBanner() override { showing = false; }
    void requestAdvertisingId() override {}
};

struct LevelOptions {
    StageOptions stage;
    /// Each is "key=value".
    std::vector<std::string> settings;
    /// What the booster bar shows in every level. The player owns nine of each.
    std::vector<ProductId> boosters{BOOSTER_HAMMER, BOOSTER_UNDO, BOOSTER_SHUFFLE, BOOSTER_GONG};
    bool banners = false;
    std::string language = "en";
};

/// The level screen with a real record, pictures and touch path. Link `lumora_test_level`.
class TestLevel : public TestStage {
public:
    /// The texts of level files, which become the levels 1, 2 and so on; none loads the game's own.
    explicit TestLevel(const std::vector<std::string>& texts, const LevelOptions& options = {});
    ~TestLevel();

    /// Shows the level, and waits for the first turn.
    void start(const LevelStartRequest& request = {});
    /// Runs until the board waits for a move or a result has come; throws if neither ever happens.
    void rest();
    void frame() { run(VirtualTime::TURN); }

    /// By touch, and with no frame after the last move of the finger.
    void swap(rules::Swap swap);
    void tapCell(rules::Cell cell) { tap(pointOf(cell)); }
    void tapBooster(ProductId booster) { tap(find("booster" + std::to_string(booster.value()))); }
    /// In design units.
    [[nodiscard]] Point pointOf(rules::Cell cell) const { return root.toLocal(level.cellCentre(cell)); }

    [[nodiscard]] const rules::Play& play() const { return *level.play(); }
    /// The first node of that name in the level; throws without one.
    template <typename T = Node>
    [[nodiscard]] T& find(std::string_view name) const {
        return dynamic_cast<T&>(findNode(name));
    }

    TestSave player;
    TimeController clock{time.clock, root};
    UiKit kit{images, animations, sounds, player.local, time.scheduler, viewport};
    LevelsManager levels;
    LevelTester tester;
    BackKey backKey;
    FakeBanner network;
    ScreenMetrics screen;
    PlatformConfig platform;
    BannerAds banner{network, screen, platform};
    FakeHost host{root};
    Level& level;
    std::vector<LevelGameOver> results;

private:
    [[nodiscard]] Node& findNode(std::string_view name) const;
};

} // namespace lumora::test
