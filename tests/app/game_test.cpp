#include "app/game.hpp"
#include "dialogs/level/level_events.hpp"
#include "dialogs/modal_dialog.hpp"
#include "flow/application.hpp"
#include "platform/audio/silent_audio.hpp"
#include "platform/cosmetic_random.hpp"
#include "platform/log.hpp"
#include "platform/settings.hpp"
#include "platform/sqlite/sqlite_storage.hpp"
#include "platform/workers.hpp"
#include "standins/device/desktop.hpp"
#include "support/fake_http.hpp"
#include "support/paths.hpp"
#include "support/virtual_time.hpp"

#include <gmock/gmock.h>

namespace lumora {
namespace {

namespace fs = std::filesystem;

const Node* find(const Node& below, std::string_view name) {
    if (below.name() == name) {
        return &below;
    }
    for (const auto& child : below.children()) {
        if (const Node* found = find(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

bool isOpen(const Node& below, std::string_view name) {
    const auto* dialog = dynamic_cast<const ModalDialog*>(find(below, name));
    return dialog != nullptr && dialog->isOpen();
}

bool shows(const Node& below, std::string_view name) {
    return below.visible() &&
           (below.name() == name ||
            std::ranges::any_of(below.children(), [name](const auto& child) { return shows(*child, name); }));
}

/// The whole game, for what no script can bring about by touch.
class WholeGame : public testing::Test {
protected:
    static constexpr Millis LONG_ENOUGH = 8 * MS_PER_SECOND;

    void start() {
        game.emplace(machine);
        run(LONG_ENOUGH);
    }

    void run(Millis span) {
        for (Millis passed = 0; passed < span; passed += test::VirtualTime::TURN) {
            time.run(test::VirtualTime::TURN);
            game->tick();
        }
    }

    /// Starts from a folder of links to all of the game's assets but one.
    void loseAsset(std::string_view fileName) {
        const fs::path all = std::exchange(machine.content.assets, folder.path() / "assets");
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(all)) {
            if (!entry.is_directory() && entry.path().filename() != fileName) {
                const fs::path link = machine.content.assets / entry.path().lexically_relative(all);
                fs::create_directories(link.parent_path());
                fs::create_symlink(entry, link);
            }
        }
    }

    [[nodiscard]] std::string uploads() const {
        std::string bodies;
        for (const HttpRequest& request : http.requests) {
            bodies += request.body;
        }
        return bodies;
    }

    test::TempDir folder;
    test::VirtualTime time;
    Settings settings;
    Log log;
    CosmeticRandom random{1};
    InlineWorkers workers{time.scheduler};
    SilentAudio audio{time.scheduler};
    test::FakeHttp http{time.scheduler};
    Reachability network;
    RecordingDesktop desktop;
    Machine machine{.settings = settings,
                    .log = log,
                    .faults = time.faults,
                    .scheduler = time.scheduler,
                    .wallClock = time.wallClock,
                    .random = random,
                    .workers = workers,
                    .audio = audio,
                    .http = http,
                    .network = network,
                    .desktop = desktop,
                    .content = {test::sourceDir() / "data", test::buildDir() / "assets"},
                    .dataFolder = folder.path(),
                    .stage = {768, 1024},
                    .installedAt = {}};
    std::optional<Game> game;
};

TEST_F(WholeGame, AScreenWhosePicturesFailToLoadIsShownAllTheSame) {
    settings.set("analytics.url", "https://lumora.test");
    http.server = [](const HttpRequest&) { return test::FakeHttp::reply("OK"); };
    loseAsset("menu_back.jpg");
    start();

    EXPECT_TRUE(shows(game->stage(), "Menu"));
    EXPECT_TRUE(game->application().readyForLevel());
    EXPECT_TRUE(game->services().main.backKey.keysEnabled());
    // The end of the session sends what has gathered.
    game->handle(DeactivateEvent{});
    EXPECT_THAT(uploads(), testing::HasSubstr("MENU_ERROR"));
}

TEST_F(WholeGame, AStartThatFindsNoLifeSpendsNoBooster) {
    start();
    SaveManager& save = game->services().save;
    save.boosters.setBustersField(BOOSTER_START_CROSS, 2);
    while (save.lives.take()) {
    }

    game->application().notify(StartDialogPlayLevel{{LevelId{12}}, {BOOSTER_START_CROSS}});
    run(LONG_ENOUGH);
    EXPECT_TRUE(shows(game->stage(), "LivesEndedDialog"));
    EXPECT_FALSE(shows(game->stage(), "Level"));
    EXPECT_EQ(save.boosters.getBustersField(BOOSTER_START_CROSS), 2);
}

TEST_F(WholeGame, TheGameOpensWithoutItsDatabase) {
    settings.set("database.url", "https://silent.test");
    start();
    EXPECT_FALSE(shows(game->stage(), "Menu"));
    run(LONG_ENOUGH);
    EXPECT_TRUE(shows(game->stage(), "Menu"));
}

TEST_F(WholeGame, ProgressThatCannotBeSavedIsToldOnceOnTheMapAndNeverInALevel) {
    start();
    // Every write from here on fails, as on a full disk.
    sqlite::Connection::open(folder.path() / SqliteStorage::FILE_NAME, "", log)
        .execute("CREATE TRIGGER full BEFORE INSERT ON stores BEGIN SELECT RAISE(FAIL, 'disk full'); END");
    for (const LevelId level : {LevelId{2}, LevelId{3}}) {
        game->application().playLevel(level);
        run(LONG_ENOUGH);
        EXPECT_TRUE(shows(game->stage(), "Level"));
        EXPECT_FALSE(isOpen(game->stage().scene(), "ErrorDialog"));
        game->application().notify(LossDialogHide{});
        run(LONG_ENOUGH);
        EXPECT_TRUE(shows(game->stage(), "MainMap"));
        EXPECT_EQ(isOpen(game->stage().scene(), "ErrorDialog"), level == LevelId{2}) << level;
        if (level == LevelId{2}) {
            game->handle(BackKeyEvent{});
            run(LONG_ENOUGH);
        }
    }
}

} // namespace
} // namespace lumora
