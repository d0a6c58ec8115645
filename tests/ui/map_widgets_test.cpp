/*
 * Places the map's widgets and overlays on a virtual-time screen and checks what they show and
 * which events their taps send. Game state is changed through the player's record, then timers,
 * frames or a broadcast make the widget catch up before it is read. Many checks come in pairs just
 * before and just after a moment, which pins down a delay without naming it.
 */
#include "core/application_events.hpp"
#include "ui/map/cave_int.hpp"
#include "ui/map/coin_int.hpp"
#include "ui/map/day_tasks_int.hpp"
#include "ui/map/heart_int.hpp"
#include "ui/map/map_widget_events.hpp"
#include "ui/map/offer_buttons.hpp"
#include "ui/overlays/connection_int.hpp"
#include "ui/overlays/day_tasks_progress_info.hpp"
#include "ui/time_controller.hpp"
#include "ui_fixture.hpp"

namespace lumora {
namespace {

using MapWidgets = test::UiFixture;

TEST(ClockReading, CutsToTheSecondAndShowsHoursOnlyWhenThereAreSome) {
    // Parts of a second are cut off, not rounded: 59'999 ms is still 00:59. The hours begin again
    // after a day, so 25 hours read as 01:00:00.
    EXPECT_EQ(clockReading(999), "00:00");
    EXPECT_EQ(clockReading(59'999), "00:59");
    EXPECT_EQ(clockReading(30 * MS_PER_MINUTE), "30:00");
    EXPECT_EQ(clockReading(25 * MS_PER_HOUR), "01:00:00");
}

TEST_F(MapWidgets, TheHeartCountsDownAndSellsLivesOnlyWhenNoneIsLeft) {
    listen<HeartIntAskHeart, HeartIntBuyHeart>();
    const auto& heart = root.add<HeartInt>(kit, player->lives);
    EXPECT_EQ(heart.reading(), player.local.text(strings::HEART_FULL));
    tap("lives");
    // take() returns false once no life is left, which ends the loop.
    while (player->lives.take()) {
    }
    screen.run(2000);
    tap("lives");
    EXPECT_EQ(heard(), "HeartIntAskHeart HeartIntBuyHeart");
    // The wait for a life is 30 minutes, and the 2000 ms just run have brought it from 30:00 to
    // 29:58.
    EXPECT_EQ(heart.reading(), "29:58");
}

TEST_F(MapWidgets, TheCoinsPollEverMoreRarelyAndNotDuringAPause) {
    const auto& coins = root.add<CoinInt>(kit, player->coins);
    const int start = player->coins.getCoinsLocal();
    // Adds one coin, lets the time pass and returns how many of the added coins the widget shows.
    // Only timers run here, no frames.
    const auto shownAfter = [&](Millis span) {
        player->coins.changeCoins(1, 0, {});
        screen.time.run(span);
        return std::stoi(coins.reading()) - start;
    };
    player.settle();
    // Counted from the settle above, the first poll falls between 89 and 91 seconds and shows both
    // coins added by then. The next is still not due 105 seconds later but comes within 3 more, so
    // the second wait is longer than the first. It brings the total to 4.
    EXPECT_EQ(shownAfter(89'000), 0);
    EXPECT_EQ(shownAfter(2000), 2);
    EXPECT_EQ(shownAfter(105'000), 2);
    EXPECT_EQ(shownAfter(3000), 4);

    root.broadcast(ApplicationPause{});
    // The fifth coin stays hidden through the longest wait between polls. The store's own event
    // then shows it at once, although the pause has not ended.
    EXPECT_EQ(shownAfter(CoinInt::RETRY_DELAY_MAX), 4);
    root.broadcast(ApplicationStoreCoinsUpdated{});
    EXPECT_EQ(coins.reading(), std::to_string(start + 5));
}

TEST_F(MapWidgets, TheOffersColumnClosesUpAndOnlyItsTopPulses) {
    LiveOffers live;
    // Reads `live` at the moment of each call, so the loop below can change the offers under
    // widgets that already exist.
    const auto source = [&] { return live; };
    root.add<SalePromotionsInt>(kit, source);
    root.add<FreeBonusInt>(kit, source);
    root.add<SpecialOffersInt>(kit, source);

    // The flags stand for sale, gift and offers in that order, and the number after a name is the
    // button's y. The same offers button stands at 660, 970, 1080 or 1390, depending on what shows
    // above it.
    const std::pair<LiveOffers, std::string> cases[] = {
        {{false, false, false}, ""},
        {{false, false, true}, "offers 660 pulsing; "},
        {{false, true, true}, "gift 640 pulsing; offers 970; "},
        {{true, false, true}, "sale 700 pulsing; offers 1080; "},
        {{true, true, true}, "sale 700 pulsing; gift 1064; offers 1390; "},
    };
    for (const auto& [offers, expected] : cases) {
        live = offers;
        root.broadcast(ApplicationMainMapUpdate{});
        std::string column;
        for (const char* name : {"sale", "gift", "offers"}) {
            // All three buttons stay in the tree; a hidden one is left out of the string by
            // shown().
            if (const Node& button = *find(root, name); button.shown()) {
                column += fmt::format("{} {}{}; ", name, button.y(), button.tweening() ? " pulsing" : "");
            }
        }
        EXPECT_EQ(column, expected);
    }
}

TEST_F(MapWidgets, TheTasksAndTheCaveComeWithTheirLevels) {
    listen<CaveTreasureShow, DayTasksShow>();
    auto& tasks = root.add<DayTasksInt>(kit, player->dayTasks, player->scores);
    auto& cave = root.add<CaveInt>(kit, player->cave, player->scores);
    // Set apart so that neither widget covers the other when it is tapped.
    tasks.setPosition(300, 300);
    cave.setPosition(900, 900);
    // The wins add up from call to call, and the widgets notice them only through updateState().
    const auto shownAfter = [&](int level) {
        player.winLevels(LevelId{level});
        tasks.updateState();
        cave.updateState();
        return std::pair(tasks.visible(), cave.visible());
    };
    EXPECT_EQ(shownAfter(2), std::pair(false, false));
    EXPECT_EQ(shownAfter(9), std::pair(true, false));
    EXPECT_EQ(shownAfter(10), std::pair(true, true));
    EXPECT_TRUE(player->cave.newChestVisible());
    EXPECT_TRUE(find<RedSignInt>(tasks, "")->shown());

    tap("tasks");
    tap("cave");
    // The second tap must not ask for the cave again: a single CaveTreasureShow is expected.
    tap("cave");
    EXPECT_EQ(heard(), "DayTasksShow CaveTreasureShow");
    // Opening the tasks and the cave also clears the marks that were on them before the taps.
    EXPECT_FALSE(find<RedSignInt>(tasks, "")->shown());
    EXPECT_FALSE(player->cave.newChestVisible());
    EXPECT_EQ(player->dayTasks.dayIntState(), DayIntState::Opened);
}

TEST_F(MapWidgets, TheConnectionOverlayBlocksAtOnceButShowsOnlyForALongWait) {
    const TimeController time(screen.time.clock, root);
    auto& overlay = root.add<ConnectionInt>(kit, time);
    overlay.show();
    screen.run(350);
    EXPECT_EQ(overlay.alpha(), 0);
    // The overlay is still fully transparent but already catches touches, so nothing beneath it
    // can be tapped during a short wait.
    EXPECT_NE(screen.stage.hitTest({10, 10}), nullptr);
    screen.run(450);
    EXPECT_EQ(overlay.alpha(), 1);
    overlay.hide();
    screen.run(200);
    // Once hidden, it must let touches through again.
    EXPECT_EQ(screen.stage.hitTest({10, 10}), nullptr);
}

TEST_F(MapWidgets, ToastsLeaveOneAfterAnother) {
    auto& toasts = root.add<DayTasksProgressInfo>(kit);
    toasts.show(std::vector<DayTask>{{.id = 0}, {.id = 1}, {.id = 2}});
    screen.run(4500);
    // All three were shown together, yet at 4500 ms one remains and by 4700 ms it is gone too.
    EXPECT_EQ(toasts.children().size(), 1U);
    screen.run(200);
    EXPECT_TRUE(toasts.children().empty());
}

/// Over a dialog a toast's words never mix with the dialog's: while they show, as they come and as they go,
/// its plate is opaque.
TEST_F(MapWidgets, AToastsWordsFadeOnAnOpaquePlate) {
    auto& toasts = root.add<DayTasksProgressInfo>(kit);
    toasts.show(std::vector<DayTask>{{.id = 0}});
    // This reference is valid only while the toast lives, which is why the loop asks for children
    // before each use of it.
    Node& toast = *toasts.children().front();
    const Node& words = *toast.child("words");
    bool fading = false;
    bool shown = false;
    while (!toasts.children().empty()) {
        // Whenever the words can be seen at all, the plate must be at full alpha. Checked every 20
        // ms.
        EXPECT_TRUE(toast.alpha() == 1 || words.alpha() == 0) << toast.alpha() << " " << words.alpha();
        fading = fading || (words.alpha() > 0 && words.alpha() < 1);
        shown = shown || words.alpha() == 1;
        screen.run(20);
    }
    // Guards against a loop that passes for nothing: the words must have been seen both half faded
    // and at full strength.
    EXPECT_TRUE(fading);
    EXPECT_TRUE(shown);
}

TEST_F(MapWidgets, ToastsRiseFromTheBottomOfTheWindowAsItIsWhenTheyCome) {
    Viewport window = Viewport::fitting({768, 1024});
    const UiKit resizable{screen.images, screen.animations,     screen.sounds,
                          player.local,  screen.time.scheduler, window};
    auto& toasts = root.add<DayTasksProgressInfo>(resizable);
    // Changed after the widget was built. A position worked out at construction would belong to
    // the 768 by 1024 window, so the bottom has to be read when the toast is shown.
    window = Viewport::fitting({1024, 768});
    toasts.show(std::vector<DayTask>{{.id = 0}});
    EXPECT_EQ(toasts.y(), window.totalBottom);
}

} // namespace
} // namespace lumora
