/*
 * Runs Main on a fake player and a virtual clock to check its start, activation, back key, error
 * reports and server time. The fixture builds Main without starting it, so a test can change the
 * player first and then call start(), which runs init, startGame and finishStart in that order.
 * Main borrows the clock and the player, so both are declared before it, and lifetime comes after
 * it so that the connections end before the signals do.
 */
#include "core/entry/main.hpp"
#include "core/entry/server_time.hpp"
#include "support/fake_http.hpp"
#include "support/test_save.hpp"

#include <gtest/gtest.h>

namespace lumora {
namespace {

class Entry : public testing::Test {
protected:
    Entry() {
        main.activation.activated.connect(lifetime, [this] { ++activations; });
    }

    void start() {
        main.init();
        main.startGame();
        main.finishStart();
    }

    test::VirtualTime time;
    test::TestSave player{time, {.language = "ru", .start = false}};
    Main main{{time.scheduler, time.faults, player.network, player.settings, player.local,
               Main::Record{player->config, player->account, player->levelOverrides}, player.ports,
               player.log},
              Os::Android,
              {768, 1024}};
    Lifetime lifetime;
    int activations = 0;
};

TEST(Os, TheLaterMatchWins) {
    EXPECT_EQ(parseOS("Linux (Android)"), Os::Android);
    EXPECT_EQ(parseOS("android on Windows"), Os::Windows);
    EXPECT_EQ(parseOS("Linux"), Os::Undefined);
}

TEST_F(Entry, TheStartBuildsThePlatformsConfiguration) {
    player.mobile.paying = true;
    // Has to come before start(), which builds the configuration checked below.
    player.settings.set("push.sender_id", "42");
    start();
    EXPECT_TRUE(main.config().paid);
    EXPECT_EQ(main.config().pushSenderId, "42");
    EXPECT_EQ(main.config().iapids.front(), "lm_pack1");
    EXPECT_EQ(main.config().notifications.front().label, "Вас ждёт подарок");
    EXPECT_EQ(player.analytics.versions[VersionType::Configuration], 234U);
    EXPECT_EQ(player.analytics.count("SYS", {"Init"}), 2);
}

TEST_F(Entry, TheDisplayRestartsHalfASecondAfterTheLastActivation) {
    start();
    main.activation.deactivate();
    EXPECT_FALSE(player.analytics.inSession);
    EXPECT_EQ(main.activation.frameRate(), FRAMERATE_MIN);
    main.activation.activate();
    time.run(300);
    // Starts the half second again: 300 + 499 ms is past 500 ms from the first call, but 1 ms
    // short of it from this one. The two calls end in a single activated signal.
    main.activation.activate();
    time.run(499);
    EXPECT_FALSE(main.activation.displayRunning());
    time.run(1000);
    EXPECT_TRUE(main.activation.displayRunning());
    EXPECT_EQ(activations, 1);
}

TEST_F(Entry, TheGameNeverResumesInTheBackground) {
    start();
    main.activation.activate();
    time.run(300);
    // Comes 200 ms before the restart is due, which must then be dropped.
    main.activation.deactivate();
    time.run(1000);
    EXPECT_FALSE(main.activation.displayRunning());
    EXPECT_EQ(activations, 0);
}

TEST_F(Entry, TheBackKeyWaitsForEveryHolder) {
    int presses = 0;
    main.backKey.pressed.connect(lifetime, [&] { ++presses; });
    main.backKey.hold("walk");
    // Holders are told apart by name and not counted, so one release ends both holds. A press made
    // meanwhile is lost, not delivered later.
    main.backKey.hold("walk");
    main.backKey.release(BackKey::LOADING);
    main.backKey.press();
    EXPECT_EQ(presses, 0);
    main.backKey.release("walk");
    main.backKey.press();
    EXPECT_EQ(presses, 1);
}

TEST_F(Entry, AnUncaughtErrorIsReportedAndTheGameGoesOn) {
    time.scheduler.post(lifetime, [] { throw std::out_of_range("no such gem"); });
    // Not a std::exception, so the report has no type or message to give.
    time.scheduler.post(lifetime, [] { throw 7; });
    time.run(20);
    EXPECT_EQ(player.analytics.count("ERROR", {"UncaughtError", "", "std::out_of_range", "no such gem"}), 1);
    EXPECT_EQ(player.analytics.count("ERROR", {"UncaughtError", "isOtherEvent"}), 1);
}

TEST_F(Entry, TheServersTimeIsAskedForOnlyWithAnAddress) {
    test::FakeHttp http(time.scheduler);
    ServerTime(http, player.log, player.settings.text(ServerTime::URL_SETTING)).update();
    EXPECT_TRUE(http.requests.empty());

    ServerTime serverTime(http, player.log, "https://time.invalid/");
    serverTime.update();
    http.answerLast({.status = 200, .headers = {{"DATE", "Mon, 01 Jun 2026 12:00:00 GMT"}}});
    time.run(20);
    EXPECT_EQ(serverTime.time(), VirtualWallClock::DEFAULT_START);
}

} // namespace
} // namespace lumora
