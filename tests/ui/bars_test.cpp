/*
 * Taps the booster bar and the options button as a player would and compares the events they send
 * with an expected list. The fixtures name the events to listen for, and heard() returns those
 * that came since it was last called, so each check covers only the steps just before it. Where
 * the bar or panel is animated, virtual time is run between the taps.
 */
#include "core/application_events.hpp"
#include "core/entry/back_key.hpp"
#include "ui/boosters/booster_events.hpp"
#include "ui/boosters/button_boost.hpp"
#include "ui/options/button_options.hpp"
#include "ui/options/options_events.hpp"
#include "ui_fixture.hpp"

namespace lumora {
namespace {

class BoosterBar : public test::UiFixture {
protected:
    BoosterBar() {
        listen<ButtonBoostOpen, ButtonBoostBoostInField, ButtonBoostClickInField, ButtonBoostUseBoostInField,
               ButtonBoostSkipBoostInField, ButtonBoostClose, ApplicationBuyDialogShow>();
        // The bar is a member with an initializer, so it already exists when these counts are set
        // and has to follow changes made after its construction. The zero provides a booster that
        // must be bought.
        player->boosters.setBustersField(BOOSTER_HAMMER, 2);
        player->boosters.setBustersField(BOOSTER_GONG, 1);
        player->boosters.setBustersField(BOOSTER_SHUFFLE, 0);
    }

    ButtonBoost& bar = root.add<ButtonBoost>(kit, player->boosters,
                                             std::vector{BOOSTER_HAMMER, BOOSTER_GONG, BOOSTER_SHUFFLE});
};

TEST_F(BoosterBar, ATargetedBoosterIsUsedOnlyOnceTheLevelAcceptsTheCell) {
    // Choosing the booster only arms it. While it waits, a tap on another button does nothing, and
    // a tap on the field merely reports the click; the use is sent when selectGem() accepts the
    // cell. After that the field is silent again, as the last tap shows.
    tap("booster7");
    EXPECT_EQ(heard(), "ButtonBoostOpen ButtonBoostBoostInField");
    tap("booster3");
    EXPECT_EQ(heard(), "");
    screen.tap(DESIGN_CENTRE);
    EXPECT_EQ(heard(), "ButtonBoostClickInField");
    bar.selectGem();
    EXPECT_EQ(heard(), "ButtonBoostUseBoostInField ButtonBoostClose");
    screen.tap(DESIGN_CENTRE);
    EXPECT_EQ(heard(), "");
}

TEST_F(BoosterBar, PuttingABoosterBackKeepsWhatTheBoardForbids) {
    bar.update({.boostersPresent = false});
    tap("booster7");
    // Drops the events of the first tap, so that the next check sees only what putting the booster
    // back sends.
    heard();
    tap("booster7");
    EXPECT_EQ(heard(), "ButtonBoostClose ButtonBoostSkipBoostInField");
    // Closing must not lift the ban set by update(): this button stays dead, while the next one
    // can still lead to the buy dialog.
    tap("booster3");
    EXPECT_EQ(heard(), "");
    tap("booster2");
    EXPECT_EQ(heard(), "ApplicationBuyDialogShow");
}

TEST_F(BoosterBar, ALessonMakesEveryButtonFreeAndTapsThroughTheLock) {
    bool wasFree = false;
    root.on<ButtonBoostUseBoostInField>(
        [&](const ButtonBoostUseBoostInField& use) { wasFree = use.freeUse; });
    bar.setFreeBoosterButton(0);
    // Repeated on purpose: the two calls together may send only one ButtonBoostClose.
    bar.setFreeBoosterButton(0);
    EXPECT_EQ(heard(), "ButtonBoostClose");

    // Locks the bar against touches. The lesson's broadcast for button 2 must still work and be
    // marked as free, while the one for 3 has no effect, and the bar has no rectangle to give for
    // it either.
    bar.setTouchable(false);
    root.broadcast(TutorialClickBoosterButton{3});
    root.broadcast(TutorialClickBoosterButton{2});
    EXPECT_EQ(heard(), "ButtonBoostUseBoostInField");
    EXPECT_TRUE(wasFree);
    EXPECT_TRUE(bar.getButtonRectArray(2));
    EXPECT_FALSE(bar.getButtonRectArray(3));
}

class Options : public test::UiFixture {
protected:
    Options() {
        listen<ButtonOptionsOpen, ButtonOptionsClose, ButtonOptionsExit, ButtonOptionsOpenWindow,
               HelpDialogShow>();
        // The loading hold on the back key is released here, so that the tests begin as if loading
        // were over.
        backKey.release(BackKey::LOADING);
    }

    BackKey backKey;
};

TEST_F(Options, ThePanelIgnoresTapsWhileItSlidesAndClosesBeforeItLeaves) {
    root.add<ButtonOptions>(kit, player->preferences, backKey);
    std::vector<bool> music;
    root.on<ButtonOptionsMusicChangeState>(
        [&](const ButtonOptionsMusicChangeState& state) { music.push_back(state.value); });
    tap("options");
    // Comes while the panel is still sliding out, so it must neither close the panel nor open it
    // again: one ButtonOptionsOpen is expected for two taps.
    tap("options");
    EXPECT_EQ(heard(), "ButtonOptionsOpen");
    // Long enough for the slide to end, after which the panel's own buttons answer.
    screen.run(800);
    tap("music");
    tap("music");
    // The first tap switches the music off and the second switches it back on, so it starts out
    // on.
    EXPECT_EQ(music, (std::vector{false, true}));
    tap("exit");
    EXPECT_EQ(heard(), "ButtonOptionsClose ButtonOptionsExit");

    screen.run(400);
    tap("options");
    screen.run(800);
    // The centre of the screen lies outside the panel, and a tap there closes it without an exit.
    screen.tap(DESIGN_CENTRE);
    EXPECT_EQ(heard(), "ButtonOptionsOpen ButtonOptionsClose");
}

TEST_F(Options, InALevelItAsksForTheDialogUnlessABoosterWaits) {
    auto& options = root.add<ButtonOptions>(kit, player->preferences, backKey, ButtonOptions::Mode::Window);
    root.broadcast(ApplicationOptionsButtonShow{});
    // Hide follows Show at once, with no time for the button to arrive, and the later request must
    // win: the tap after 400 ms finds nothing.
    root.broadcast(ApplicationOptionsButtonHide{});
    screen.run(400);
    tap("options");
    EXPECT_EQ(heard(), "");

    root.broadcast(ApplicationOptionsButtonShow{});
    screen.run(400);
    tap("options");
    backKey.press();
    options.remove();
    // The key is pressed once with the button in place and once after its removal. The two
    // expected events leave no room for an answer to the second press.
    backKey.press();
    EXPECT_EQ(heard(), "ButtonOptionsOpenWindow ButtonOptionsExit");
}

} // namespace
} // namespace lumora
