#include "app/game.hpp"
#include "dialogs/level/level_events.hpp"
#include "dialogs/modal_dialog.hpp"
#include "display/camera.hpp"
#include "display/frame_damage.hpp"
#include "flow/application.hpp"
#include "flow/map/map_events.hpp"
#include "platform/audio/silent_audio.hpp"
#include "platform/cosmetic_random.hpp"
#include "platform/log.hpp"
#include "platform/settings.hpp"
#include "platform/sqlite/sqlite_storage.hpp"
#include "platform/workers.hpp"
#include "resources/assets.hpp"
#include "services/store/store_events.hpp"
#include "standins/device/desktop.hpp"
#include "support/fake_http.hpp"
#include "support/paths.hpp"
#include "support/virtual_time.hpp"
#include "ui/options/options_events.hpp"

#include <gmock/gmock.h>

#include <functional>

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

    /// Starts with levels 1 to 5 won, so that the welcome offer is due on the map; `announced` keeps the
    /// time of the last "MapShow".
    void startWithAnOfferDue(std::optional<Millis>& announced) {
        start();
        for (LevelId level = FIRST_LEVEL; level <= LevelId{5}; ++level) {
            game->services().save.scores.setScore(level, 2000);
        }
        game->application().on<MapShow>([&] { announced = time.clock.now(); });
    }

    /// How the map came into view after a level, one step at a time: when it showed, when the due welcome
    /// offer opened over it, and whether the curtain had gone by then.
    struct MapArrival {
        std::optional<Millis> shown;
        std::optional<Millis> opened;
        bool curtainGoneFirst = false;
    };

    /// Steps the game with `step` until the welcome offer opens, or `span` has passed.
    MapArrival watchMapArrival(Millis span, const std::function<void()>& step) {
        MapArrival arrival;
        const Millis from = time.clock.now();
        while (time.clock.now() - from < span && !arrival.opened) {
            step();
            game->tick();
            const Millis now = time.clock.now();
            if (!arrival.shown && shows(game->stage(), "MainMap")) {
                arrival.shown = now;
            }
            if (isOpen(game->stage().scene(), "WelcomeDialog")) {
                arrival.opened = now;
                arrival.curtainGoneFirst = !game->application().curtainUp();
            }
        }
        return arrival;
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

/// A due offer waits for the map to have opened: it comes with "MapShow", once the curtain has gone and the
/// buttons have appeared, and the walk after a won level, when there is one, has ended.
TEST_F(WholeGame, ADueOfferOpensWhenTheMapHasOpened) {
    std::optional<Millis> announced;
    startWithAnOfferDue(announced);
    SaveManager& save = game->services().save;
    const std::tuple<const char*, Millis, std::function<void()>> arrivals[] = {
        {"without a walk", 1110, [&] { game->application().notify(LossDialogHide{}); }},
        {"with a walk", 3110,
         [&] {
             save.scores.setScore(LevelId{6}, 2000);
             game->application().notify(WinDialogPlayNextLevel{{LevelId{6}}});
         }},
    };
    for (const auto& [arrival, opening, leave] : arrivals) {
        game->application().playLevel(LevelId{6});
        run(LONG_ENOUGH);
        ASSERT_TRUE(shows(game->stage(), "Level"));
        leave();
        announced.reset();
        const auto [shown, opened, curtainGoneFirst] = watchMapArrival(LONG_ENOUGH, [&] { time.run(1); });
        ASSERT_TRUE(shown && opened) << arrival;
        EXPECT_EQ(*opened - *shown, opening) << arrival;
        EXPECT_TRUE(curtainGoneFirst) << arrival;
        EXPECT_EQ(announced, opened) << arrival;
        game->handle(BackKeyEvent{});
        run(LONG_ENOUGH);
        // The welcome comes again a day later.
        time.wallClock.skip(MS_PER_DAY);
    }
}

/// On a slow machine, where a frame takes a quarter of a second or longer, the curtain and the map's timer
/// keep the same order: a due offer opens on "MapShow", no sooner after the map's show than on a fast one,
/// and only once the curtain has gone.
TEST_F(WholeGame, ADueOfferWaitsForTheCurtainInLongFramesToo) {
    std::optional<Millis> announced;
    startWithAnOfferDue(announced);
    for (const Millis frame : {Millis{250}, Millis{700}, Millis{1500}}) {
        game->application().playLevel(LevelId{6});
        run(LONG_ENOUGH);
        ASSERT_TRUE(shows(game->stage(), "Level"));
        game->application().notify(LossDialogHide{});
        announced.reset();
        // Pictures load one a frame.
        const auto [shown, opened, curtainGoneFirst] = watchMapArrival(10 * LONG_ENOUGH, [&] {
            time.clock.advance(frame);
            time.scheduler.runDue();
        });
        ASSERT_TRUE(shown && opened) << frame;
        EXPECT_GE(*opened - *shown, 1110) << frame;
        EXPECT_TRUE(curtainGoneFirst) << frame;
        EXPECT_EQ(announced, opened) << frame;
        game->handle(BackKeyEvent{});
        run(LONG_ENOUGH);
        time.wallClock.skip(MS_PER_DAY);
    }
}

/// Over the kept copy of the last frame only what changed is drawn again. On the game's own screens, with
/// their pictures, text and idle motion, such a frame must come out as the same frame drawn whole. (The
/// title screen's turning light changes nearly all of it, so that its frames are always drawn whole.)
TEST_F(WholeGame, TheCurtainShownBeforeTheGameIsBuiltIsTheGamesFirstFrame) {
    const PixelSize stage = machine.stage;
    Camera camera({stage.width * 2, stage.height});
    Stage curtain({static_cast<double>(stage.width), static_cast<double>(stage.height)}, time.faults);
    Assets::coverStage(curtain);
    game.emplace(machine);
    game->tick();
    // The same stage alone in the window, and with bands beside it.
    for (const PixelSize window : {stage, PixelSize{stage.width * 2, stage.height}}) {
        const Bitmap before = camera.shoot(curtain, window);
        EXPECT_TRUE(std::ranges::equal(before.bytes(), camera.shoot(game->stage(), window).bytes()))
            << window.width << " by " << window.height;
    }
}

TEST_F(WholeGame, FramesDrawnAgainOnlyWhereTheyChangedShowWhatWholeOnesShow) {
    constexpr int FRAMES = 6;
    // Drawn whole straight to the screen, a blend may round a shade or two differently.
    constexpr int ROUNDING = 2;
    const PixelSize size{768, 1024};
    Camera camera(size);
    // Drawing nothing makes the renderer forget the kept copy, so that the next frame is drawn whole.
    Stage nothing({static_cast<double>(size.width), static_cast<double>(size.height)}, time.faults);
    const auto compare = [&](const char* screen) {
        int partial = 0;
        FrameDamage damage;
        DrawList list;
        for (int frame = 0; frame < FRAMES; ++frame) {
            std::ignore = camera.shoot(game->stage());
            game->stage().paint(list);
            std::ignore = damage.next(list, 1);
            run(test::VirtualTime::TURN);
            game->stage().paint(list);
            const std::vector<Rect>* areas = damage.next(list, 1);
            partial += areas != nullptr && !areas->empty() ? 1 : 0;
            const Bitmap kept = camera.shoot(game->stage());
            std::ignore = camera.shoot(nothing);
            const Bitmap whole = camera.shoot(game->stage());
            const auto apart = std::ranges::mismatch(
                kept.bytes(), whole.bytes(), [](int a, int b) { return std::abs(a - b) <= ROUNDING; });
            ASSERT_TRUE(apart.in1 == kept.bytes().end())
                << screen << ", frame " << frame << ": pixel " << (apart.in1 - kept.bytes().begin()) / 4
                << " is " << int{*apart.in1} << " where drawn whole it is " << int{*apart.in2};
        }
        EXPECT_GT(partial, 0) << screen << ": no frame was drawn only in part";
    };

    start();
    game->application().playLevel(LevelId{2});
    run(LONG_ENOUGH);
    ASSERT_TRUE(shows(game->stage(), "Level"));
    compare("a level");
    game->application().notify(LossDialogHide{});
    run(LONG_ENOUGH);
    ASSERT_TRUE(shows(game->stage(), "MainMap"));
    compare("the map");
}

TEST_F(WholeGame, DialogsOpeningAndClosingOverALevelAndTheMapAreDrawnFrameByFrameAsWholeFramesShowThem) {
    constexpr int FRAMES = 30;
    const PixelSize largest{768, 1024};
    Camera camera(largest);
    Stage nothing({static_cast<double>(largest.width), static_cast<double>(largest.height)}, time.faults);
    struct Window {
        PixelSize size;
        /// Drawn whole straight to the screen, a blend may round a shade or two differently. The driver also
        /// keeps the screen's pixels upside down, so that an edge that runs within a rounding of a row of
        /// pixel centres may take the row there and leave it in the kept copy: in the least window, where a
        /// pixel spans more than six of the stage, the top edge of a faint picture on the board leaves four
        /// pixels up to four shades apart for a few frames as the options close.
        int rounding;
    };
    const std::array<Window, 2> windows{Window{largest, 2}, Window{{120, 160}, 4}};
    const auto mutableDialog = [&](std::string_view name) {
        return dynamic_cast<ModalDialog*>(const_cast<Node*>(find(game->stage(), name)));
    };
    const auto follow = [&](const char* what, const Window& shown, int frames) {
        const PixelSize window = shown.size;
        for (int frame = 0; frame < frames; ++frame) {
            run(test::VirtualTime::TURN);
            const Bitmap kept = camera.shoot(game->stage(), window);
            std::ignore = camera.shoot(nothing, window);
            const Bitmap whole = camera.shoot(game->stage(), window);
            // The next frame is drawn over a kept copy of this one.
            std::ignore = camera.shoot(game->stage(), window);
            const auto apart = std::ranges::mismatch(
                kept.bytes(), whole.bytes(), [&](int a, int b) { return std::abs(a - b) <= shown.rounding; });
            ASSERT_TRUE(apart.in1 == kept.bytes().end())
                << what << " in a window of " << window.width << " by " << window.height << ", frame "
                << frame << ": pixel " << (apart.in1 - kept.bytes().begin()) / 4 << " is " << int{*apart.in1}
                << " where drawn whole it is " << int{*apart.in2};
        }
    };

    start();
    for (const Window& window : windows) {
        game->application().playLevel(LevelId{20});
        run(LONG_ENOUGH);
        ASSERT_TRUE(shows(game->stage(), "Level"));
        follow("a level", window, 2);
        game->application().notify(ButtonOptionsOpenWindow{});
        follow("the options opening over a level", window, FRAMES);
        ASSERT_TRUE(isOpen(game->stage(), "OptionsDialog"));
        game->application().notify(OptionsDialogExit{});
        follow("the break dialog taking the options' place", window, FRAMES);
        ASSERT_TRUE(isOpen(game->stage(), "LevelBreakDialog"));
        mutableDialog("LevelBreakDialog")->hide();
        follow("the break dialog closing", window, FRAMES);
        game->application().notify(ButtonOptionsOpenWindow{});
        run(LONG_ENOUGH);
        mutableDialog("OptionsDialog")->hide();
        follow("the options closing over a level", window, FRAMES);
        game->application().notify(LossDialogHide{});
        run(LONG_ENOUGH);
        ASSERT_TRUE(shows(game->stage(), "MainMap"));
        game->application().notify(StoreNeedCoin{});
        follow("the coin shop opening over the map", window, FRAMES);
        ASSERT_TRUE(isOpen(game->stage(), "StoreCoinDialog"));
        mutableDialog("StoreCoinDialog")->hide();
        follow("the coin shop closing over the map", window, FRAMES);
    }
}

} // namespace
} // namespace lumora
