/*
 * Plays tiny levels, mostly for a single move, and checks what the level screen does around the
 * play: fading in, dialogs, stored scores, boosters, stories and the banner. A test builds a
 * TestLevel from text, starts it, makes the one known move and then reads the result, the play or
 * the nodes. Dialogs, stories and purchases are acted out by setting the fakes or sending their
 * events by hand.
 */
#include "core/application_events.hpp"
#include "level/view/cut_scene_events.hpp"
#include "level/view/drawn_board.hpp"
#include "ui/options/options_events.hpp"

namespace lumora::test {
namespace {

// Cells are column, then row. The top row 1 1 2 1 3 takes the 1 from below and becomes 1 1 1 1 3,
// a line over columns 0 to 3.
constexpr rules::Swap MOVE{{2, 1}, {2, 0}};
// The only ice lies under the first cell of the top row, which the line of MOVE covers, so that
// one move wins an ice level.
constexpr const char* ONE_ICE = "1 1 2 1 3/3 4 1 5 2/2 5 3 4 5/[floor]/1 . . . .";

void makeMove(TestLevel& t) {
    t.swap(MOVE);
    t.rest();
}

TEST(Level, ReportsItselfBuiltAndTakesNoTouchUntilTheBoardHasFadedIn) {
    TestLevel t({levelText("moveLimit = 9")});
    int constructed = 0;
    t.root.on<ApplicationModuleConstructed>([&] { ++constructed; });
    t.level.show({});
    // The two runs bracket the moment: no swap at 1950 ms, a swap at 2050 ms.
    t.run(1950);
    EXPECT_EQ(constructed, 1);
    EXPECT_FALSE(t.level.takesSwap());
    t.run(100);
    EXPECT_TRUE(t.level.takesSwap());
    EXPECT_EQ(t.sounds.musicName(), "mfx_level_basic");
}

TEST(Level, ATimeLevelDoesNotStartBehindADialog) {
    TestLevel t({levelText("timeLimit = 5")});
    t.level.show({});
    t.host.applicationPause();
    // Longer than the whole time limit, so a clock that ran behind the dialog would have ended the
    // level.
    t.run(9000);
    EXPECT_EQ(t.play().limit().used, 0);
    EXPECT_FALSE(t.sounds.soundPlaying("sfx_clock"));

    t.host.applicationResume();
    t.run(1000);
    EXPECT_NEAR(t.play().limit().used, 1000, 100);
    EXPECT_TRUE(t.sounds.soundPlaying("sfx_clock"));
    t.level.hide();
    EXPECT_FALSE(t.sounds.soundPlaying("sfx_clock"));
}

TEST(Level, GoingToTheBackgroundOpensTheOptionsUnlessADialogIsOpen) {
    TestLevel t({levelText("moveLimit = 9")});
    int opened = 0;
    t.root.on<ButtonOptionsOpenWindow>([&] { ++opened; });
    t.start();
    t.root.broadcast(ApplicationDeactivate{});
    t.host.dialogOpen = true;
    t.root.broadcast(ApplicationDeactivate{});
    // The second event came with a dialog open and must not add to the count.
    EXPECT_EQ(opened, 1);
}

TEST(Level, TheScoreMakesRoomForTheBalanceBesideADialog) {
    TestLevel t({levelText("moveLimit = 9")});
    t.start();
    const Node& score = t.find("scoreBox");
    t.host.balance = true;
    t.run(500);
    EXPECT_EQ(score.alpha(), 0);
    t.host.balance = false;
    t.run(500);
    EXPECT_EQ(score.alpha(), 1);
}

TEST(Level, StoresOnlyABetterScore) {
    TestLevel t({levelText("gameMode = 1/moveLimit = 2", ONE_ICE)});
    t.start();
    makeMove(t);
    EXPECT_EQ(t.results.at(0).win()->scoreOld, 0);
    EXPECT_EQ(t.player->scores.score(LevelId{1}), toInt(t.play().score()));
    EXPECT_EQ(t.levels.stats(LevelId{1})->movesRemained, 1);

    t.start();
    // Set after the start, so the old score must be the one stored when the level ends, not one
    // remembered from its beginning.
    t.player->scores.setScore(LevelId{1}, 999'999);
    makeMove(t);
    EXPECT_EQ(t.results.at(0).win()->scoreOld, 999'999);
    EXPECT_EQ(t.player->scores.score(LevelId{1}), 999'999);
}

TEST(Level, AListenerMayContinueOrRestartItFromTheResult) {
    TestLevel t({levelText("moveLimit = 1")});
    // Continuing from inside the event checks that the level can go on while its result is still
    // being announced. The limit of 1 is used up, so exactly the 5 new moves are left.
    t.root.once<LevelGameOver>(t.root.lifetime(), [&] {
        t.level.hideField();
        t.root.broadcast(ApplicationApplyBooster{BOOSTER_CONTINUE_MOVES});
    });
    t.start();
    makeMove(t);
    EXPECT_TRUE(t.level.takesSwap());
    EXPECT_EQ(t.play().limit().left(), 5);

    t.start();
    // The earlier listener went with its single call, so this one alone answers the second loss. A
    // clean restart shows one result, a full limit and a matching picture.
    t.root.once<LevelGameOver>(t.root.lifetime(), [&] { t.level.show({}); });
    makeMove(t);
    EXPECT_EQ(t.results.size(), 1U);
    EXPECT_EQ(t.play().limit().left(), 1);
    EXPECT_TRUE(pictureMatchesBoard(t));
}

TEST(Level, UsesUpTheFriendsMovesAndAnnouncesThem) {
    TestLevel t({levelText("moveLimit = 9")});
    t.player->friendsHelp.setMovesAdditional(LevelId{1});
    t.start();
    EXPECT_EQ(t.play().limit().left(), 9 + t.player->config->helpMovesAdditional);
    EXPECT_EQ(t.find("CommentLayer").children().size(), 1U);
    t.run(1200);
    EXPECT_TRUE(t.find("CommentLayer").children().empty());
    // The help is spent by the first start, so the second has the plain limit again.
    t.start();
    EXPECT_EQ(t.play().limit().left(), 9);
}

TEST(Level, TheStoryComesBeforeTheBoardAndBeforeTheResult) {
    TestLevel t({levelText("gameMode = 1/moveLimit = 1/cutscene = 1/cutsceneEnd = 2", ONE_ICE)});
    t.level.show({});
    EXPECT_EQ(t.level.play(), nullptr);
    // Hiding the story uncovers the level with its clock still paused; only the exit lets the play
    // begin, or after the last move lets the result out.
    t.host.cutScene->dispatch(CutSceneHide{});
    EXPECT_TRUE(t.level.visible() && t.clock.paused());
    t.host.cutScene->dispatch(CutSceneExit{});
    t.rest();

    makeMove(t);
    t.host.cutScene->dispatch(CutSceneShow{});
    EXPECT_FALSE(t.level.visible());
    t.host.cutScene->dispatch(CutSceneHide{});
    EXPECT_TRUE(t.level.visible() && t.results.empty());
    t.host.cutScene->dispatch(CutSceneExit{});
    EXPECT_NE(t.results.at(0).win(), nullptr);
    EXPECT_FALSE(t.clock.paused());
}

TEST(Level, AStoryThatIsUnknownOrLeftHoldsNothingUp) {
    TestLevel t({levelText("gameMode = 1/moveLimit = 1/cutscene = 3/cutsceneEnd = 3", ONE_ICE),
                 levelText("moveLimit = 1/cutscene = 1")});
    t.start();
    makeMove(t);
    EXPECT_EQ(t.results.size(), 1U);

    t.level.show({LevelId{2}});
    ASSERT_TRUE(t.host.cutScene);
    t.level.hide();
    EXPECT_FALSE(t.host.cutScene);
    EXPECT_EQ(t.level.play(), nullptr);
}

TEST(Level, TheBannerHasItsRoomAndComesAndGoesWithThePlay) {
    TestLevel t({levelText("moveLimit = 1")}, {.banners = true});
    t.start();
    EXPECT_FALSE(t.network.showing);
    // The room is kept free before the banner appears, so nothing has to shift when it does.
    EXPECT_LE(t.find("booster7").stageBounds().bottom(), t.screen.bannerAdBottomRect.y);
    t.run(600);
    EXPECT_TRUE(t.network.showing);

    makeMove(t);
    EXPECT_FALSE(t.network.showing);
    t.root.broadcast(ApplicationApplyBooster{BOOSTER_CONTINUE_MOVES});
    EXPECT_TRUE(t.network.showing);

    t.player->account.setPayingUser();
    t.player.mobile.paying = true;
    t.host.applicationResume();
    EXPECT_FALSE(t.network.showing);
    EXPECT_EQ(t.find("ButtonBoost").y(), t.viewport.totalBottom);
}

} // namespace
} // namespace lumora::test
