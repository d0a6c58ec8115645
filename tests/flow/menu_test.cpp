/*
 * Drives the menu in a fixture with virtual time and checks the events it sends, its connect
 * button, how often its resting picture is shown, and what hiding it stops. Most tests begin with
 * `enter`, which shows the menu and takes it as far as the bonus dialog. A call to `heard` returns
 * only what arrived since the last call, so each check covers just the steps before it.
 */
#include "core/application_events.hpp"
#include "core/entry/back_key.hpp"
#include "display/frame_gate.hpp"
#include "flow/menu/menu.hpp"
#include "ui/time_controller.hpp"
#include "ui/ui_fixture.hpp"

namespace lumora {
namespace {

class TitleScreen : public test::UiFixture {
protected:
    TitleScreen()
        : UiFixture({.size = {720, 1280},
                     .groups = {{assets::ASSETS_START, assets::ASSETS_MAIN, assets::ASSETS_MENU}}}) {
        listen<ApplicationModuleConstructed, MenuFreeBonusDialogShow, MenuPlay, MenuPlayFirstLevel,
               MenuConnectClick>();
    }
    // Clears the nodes while `time` and `backKey` still exist: the menu is built on them, and they
    // are destroyed before the base fixture.
    ~TitleScreen() override { screen.clear(); }

    // The first tap on play brings no play event, only the bonus dialog a moment later. Both
    // checks also empty the record for the caller.
    void enter() {
        menu.show();
        screen.run(2100);
        tap("play");
        EXPECT_EQ(heard(), "ApplicationModuleConstructed");
        screen.run(150);
        EXPECT_EQ(heard(), "MenuFreeBonusDialogShow");
    }

    TimeController time{screen.time.clock, root};
    BackKey backKey;
    // Stays below `time` and `backKey`, since members are constructed in the order of their
    // declaration.
    Menu& menu = root.add<Menu>(Menu::Services{kit, time, screen.random, backKey, player.analytics,
                                               player->dialogStates, player->preferences, player->socialLists,
                                               Os::Android});
};

TEST_F(TitleScreen, OnlyTheFirstPlayLeadsStraightIntoALevel) {
    enter();
    EXPECT_FALSE(find(root, "connect")->shown());
    tap("play");
    tap("play");
    EXPECT_EQ(heard(), "MenuPlayFirstLevel");

    // On the second visit play sends MenuPlay, while connect answers both of its taps.
    menu.hide();
    enter();
    tap("connect");
    tap("connect");
    tap("play");
    EXPECT_EQ(heard(), "MenuConnectClick MenuConnectClick MenuPlay");
    EXPECT_EQ(player.analytics.count("MENU_SHOW"), 2);
}

TEST_F(TitleScreen, ConnectFollowsTheLoginAndStandsLowerOnATallScreen) {
    player->dialogStates.setFirstLaunch(false);
    player->socialLists.setLoginStatus(true);
    enter();
    const Button& connect = *find<Button>(root, "connect");
    EXPECT_NEAR(connect.y(), 1360, 1);
    EXPECT_EQ(connect.caption()->text(), "Logout");
    menu.updateButtonConnect(false);
    EXPECT_EQ(connect.caption()->text(), "Connect");
}

TEST_F(TitleScreen, AtRestItsSlowMotionIsShownOnEveryThirdTickAndATapAtOnce) {
    enter();
    screen.run(1500);
    FrameGate gate;
    DrawList frame;
    const auto tick = [&](bool answering = false) {
        screen.run(test::VirtualTime::TURN);
        screen.stage.paint(frame);
        if (!gate.show(frame, answering, 1)) {
            return false;
        }
        // Reached only for a frame that the gate let through; a refused tick leaves what is
        // pending in the pages.
        for (const DrawList::Batch& batch : frame.batches) {
            if (batch.page) {
                std::ignore = batch.page->takePending();
                std::ignore = batch.page->takePatches();
            }
        }
        return true;
    };
    int shown = 0;
    // The shown ticks are 1, 4, 7 and so on up to 58.
    for (int turn = 0; turn < 60; ++turn) {
        shown += tick() ? 1 : 0;
    }
    EXPECT_EQ(shown, 20) << "of 60 ticks, the first and every third after it";
    EXPECT_TRUE(tick(true)) << "a tap is answered in the next frame";
}

TEST_F(TitleScreen, HiddenDuringItsEntranceItFallsSilent) {
    menu.show();
    menu.hide();
    menu.updateButtonConnect(true);
    screen.run(3000);
    EXPECT_EQ(heard(), "");
    EXPECT_TRUE(menu.children().empty());
}

} // namespace
} // namespace lumora
