/*
 * Plays short levels written as text and checks what the turn rules make of them: how a level is
 * won, lost, continued or undone, what bombs, boosters and shuffles do, and how a set-up is read
 * and repaired. A test builds a set-up, gives commands that run until the play is at rest, then
 * reads the limit, the goal, the board or the gathered events. The event list covers the time
 * since the last command, so events have to be read before the next one. Boards from quietSetupOf
 * have three spare moves, which serve to pass a turn without touching the rows under test.
 */
#include "level/rules/test_play.hpp"

namespace lumora::test {
namespace {

// A booster comes from a product id only by name, and is no level.
static_assert(!std::is_constructible_v<Booster, ProductId> && !std::is_constructible_v<ProductId, Booster>);
static_assert(!std::is_constructible_v<Booster, LevelId> &&
              productOf(boosterOf(BOOSTER_HAMMER)) == BOOSTER_HAMMER);

using testing::Contains;
using testing::ElementsAre;

// Seven rows of seven "o", which the seed turns into gems. The two literals are joined into one,
// so the slash that ends the first is what separates the fourth row from the fifth.
constexpr const char* OPEN_FIELD = "o o o o o o o / o o o o o o o / o o o o o o o / o o o o o o o /"
                                   "o o o o o o o / o o o o o o o / o o o o o o o";

// The swap is copied before it is played, because the move changes the board that the list
// describes. The list must not be empty: at rest in an open play that holds, since a board without
// a move is shuffled or lost.
void makeFirstMove(TestPlay& play) {
    const Swap swap = play.legalSwaps().front();
    play.move(swap.start, swap.end);
}

// A spare move earns 60 points. In the first play that already passes the threshold of 50, yet the
// outcome stays open until the second move is spent. In the second play 60 of 100 points leave a
// taskDelta of 40.
TEST(ScoreLevel, NeverEndsEarlyAndIsJudgedAtTheLimit) {
    TestPlay won("moveLimit = 2; score = [50, 500, 900]", "|:1 2");
    won.spareMove();
    EXPECT_EQ(won.outcome(), Outcome::Open);
    won.move({8, 7}, {7, 7});
    EXPECT_GT(won.seen<event::LevelWon>().at(0).result.score, 120 + 250) << "the specials that are left fire";
    EXPECT_EQ(won.stats().scoreBeforeBoosters, won.score());

    TestPlay lost("moveLimit = 1; score = [100, 500, 900]", "1");
    lost.spareMove();
    EXPECT_EQ(lost.loss().reason, LossReason::MovesEnd);
    EXPECT_EQ(lost.loss().task, GameMode::Score);
    EXPECT_EQ(lost.loss().taskDelta, 40);
    EXPECT_FALSE(lost.isPlayersTurn());
}

// The match clears the single piece of ice with one of six moves, so five are left. Just two plain
// gems remain on the board, the 2 and the 3, so two specials are made and three moves are left
// over, which agrees with the award of 3000.
TEST(Finale, PaysEveryMoveThatIsLeftAndLiftsTheScoreToAStar) {
    PlaySetup setup = setupOf("gameMode = 1; moveLimit = 6", "1 1 2 1 . 3 / spawners = none / [floor] / 1");
    setup.record.bestScore = 70;
    TestPlay play(setup);
    play.move({3, 0}, {2, 0});

    const WinResult result = play.seen<event::LevelWon>().at(0).result;
    EXPECT_EQ(play.count<event::SpecialCreated>(), 2);
    EXPECT_THAT(play.seen<event::ScoreAdded>(), Contains(testing::Field(&event::ScoreAdded::points, 3000)));
    EXPECT_EQ(result.score, 100010);
    EXPECT_EQ(result.scoreOld, 70);
    EXPECT_FALSE(result.stats.winFirst);
    EXPECT_EQ(result.stats.movesRemained, 5);
    EXPECT_EQ(result.stats.movesLeft, 5);
    EXPECT_EQ(result.stats.scoreBeforeBoosters, 1060);
    EXPECT_EQ(result.stats.colors[1], 3);
}

// Sixty frames count as 960 ms, that is 16 whole milliseconds a frame, so 40 of the 1000 are left
// when the move is made. The clock on the first gem then adds its 5999 to the allowance.
TEST(TimeLevel, CountsWholeMillisecondsAndLetsACascadeFinish) {
    TestPlay play("timeLimit = 1", "t:1 1 2 1");
    for (int frame = 0; frame < 60; ++frame) {
        play.frame();
    }
    EXPECT_EQ(play.limit().used, 960);
    play.move({3, 0}, {2, 0});
    EXPECT_EQ(play.limit().allowed, 1000 + 5999);

    play.runUntil([&] { return play.outcome() == Outcome::Lost; });
    EXPECT_EQ(play.loss().reason, LossReason::TimesEnd);
    play.goOn();
    EXPECT_EQ(play.limit().left(), 10999);
    EXPECT_TRUE(play.limit().clockRuns);
}

// Both bombs start at 2. The first spare move takes the open one to 1, the Gong leaves it there,
// and the second spare move sets it off. The bomb under the box stays at 2 throughout, so a
// covered bomb does not count.
TEST(Bombs, CountOncePerMoveAndGoOffAtADeadline) {
    TestPlay play("bombsEnabled = 1; bombsStartTime = 2; moveLimit = 4", "!:1 . !:2", "[blockers] / . . B1");
    play.spareMove();
    play.use(Booster::Gong);
    EXPECT_EQ(play.gemAt({0, 0}).counter, 1);
    play.spareMove();
    EXPECT_EQ(play.loss().reason, LossReason::BombExploded);
    EXPECT_EQ(play.gemAt({2, 0}).counter, 2);

    // Two of the four moves are unspent here, but they are not added to the five of the continue:
    // five are left, not seven. The bomb that went off gets a new count of 5 as well.
    play.goOn();
    EXPECT_TRUE(play.isPlayersTurn());
    EXPECT_EQ(play.gemAt({0, 0}).counter, 5);
    EXPECT_EQ(play.limit().left(), 5);
}

// One spare move brings 60 points, past the first threshold of 50. The bomb cuts the level short
// with moves still left, and the score then decides for a win.
TEST(Bombs, CannotTakeAScoreLevelThatIsWon) {
    TestPlay play("bombsEnabled = 1; score = [50, 500, 900]", "!:1");
    play.spareMove();
    EXPECT_EQ(play.outcome(), Outcome::Won);
}

// In a trial the deadline is reported by the fatal flag of TurnStarted instead of ending the play,
// so the move can still be taken back.
TEST(Bombs, OnlyWarnTheTesterInATrial) {
    TestPlay play("bombsEnabled = 1", "!:1");
    play.setTrial(true);
    play.setTimings(Timings::fast());
    play.spareMove();
    EXPECT_TRUE(play.seen<event::TurnStarted>().at(0).fatal);
    play.undoAtOnce();
    EXPECT_TRUE(play.isPlayersTurn());
    EXPECT_EQ(play.gemAt({0, 0}).counter, 1);
}

// Removing the three 1s of the lower row drops the black bomb from {0, 0} to the bottom. The 3 3 4
// 3 on the right still holds a move, so a lack of moves cannot be the reason. With a limit of 1
// the moves run out in the same turn, and the bomb must still be the reason given.
TEST(BlackBombs, EndThePlayAtTheBottomWithNoContinueEvenOnTheLastMove) {
    for (const char* limit : {"moveLimit = 1", "moveLimit = 9"}) {
        TestPlay play(setupOf(std::string("blackBombsEnabled = 1;") + limit,
                              "!! . . . . 3 3 4 3 / 1 1 2 1 / spawners = none"));
        play.move({3, 1}, {2, 1});
        EXPECT_EQ(play.loss().reason, LossReason::BlackBombExploded);
        EXPECT_FALSE(play.continueAfterLoss());
    }
}

// The end of the moves is judged before the bomb counts down, hence MovesEnd at first. The
// continue gives five moves and leaves the count alone, so it is the next spare move that sets the
// bomb off.
TEST(Continue, AddsMovesWithoutCountingTheBombsDown) {
    TestPlay play("moveLimit = 1; bombsEnabled = 1", "!:1");
    play.spareMove();
    ASSERT_EQ(play.loss().reason, LossReason::MovesEnd);
    play.goOn();
    EXPECT_TRUE(play.isPlayersTurn());
    EXPECT_EQ(play.limit().left(), 5);
    EXPECT_EQ(play.stats().boosterUserContinue, 1);
    EXPECT_FALSE(play.continueAfterLoss());
    play.spareMove();
    EXPECT_EQ(play.loss().reason, LossReason::BombExploded);
}

// No swap in this row lines up three, so it has to be rearranged before the first turn. That
// raises no Shuffled event, since the player has not seen the board yet.
TEST(Shuffle, AFirstBoardWithoutAMoveIsRearrangedUnseen) {
    const TestPlay dead(setupOf("", "1 1 2 2 3 3 1 / spawners = none"));
    EXPECT_EQ(dead.count<event::Shuffled>(), 0);
    EXPECT_NE(dead.picture(), "1 1 2 2 3 3 1");
}

// The move uses up the 4s and leaves a lone 5 above a row without a move, which forces a shuffle.
// The box and the special must still stand side by side afterwards.
TEST(Shuffle, MovesOnlyPlainGemsAndSaysSo) {
    TestPlay play(setupOf("", "4 4 5 4 . B1 |:6 / x x x x / 1 1 2 2 3 3 1 2 3 / spawners = none"));
    play.move({3, 0}, {2, 0});
    EXPECT_GE(play.count<event::Shuffled>(), 1);
    EXPECT_THAT(play.picture(), testing::HasSubstr("B1 |:6"));
}

// After the match a 2 is left, in the second case with three 3s that holes keep apart, so no
// arrangement can offer a move. The 60 points exceed all three thresholds and still do not turn
// the loss into a win.
TEST(Shuffle, ABoardThatCannotBeHelpedIsLostWhateverTheScore) {
    for (const char* rest : {"", ". 3 . 3 . 3"}) {
        TestPlay play(
            setupOf("score = [1, 2, 3]", std::string("1 1 2 1 / x x x x / ") + rest + "/ spawners = none"));
        play.move({3, 0}, {2, 0});
        EXPECT_EQ(play.loss().reason, LossReason::PossibleMovesEnd);
        EXPECT_FALSE(play.isPlayersTurn());
        EXPECT_FALSE(play.continueAfterLoss());
    }
}

TEST(Boosters, TheShuffleAlwaysGivesTheTurnBack) {
    // No plain gem at all; and a single move that few arrangements have.
    for (const char* board : {"|:1 -:2", "@:1 @:1 2 1 . 3 . 4 . / x x x x / 5 . 6 . 7 . 2 . 3"}) {
        // The arrangement is drawn at random, so one lucky seed would prove little; twenty are
        // tried on each board.
        for (std::uint32_t seed = 1; seed <= 20; ++seed) {
            PlaySetup setup = setupOf("", std::string(board) + "/ spawners = none");
            setup.seed = seed * 7919;
            TestPlay play(setup);
            play.use(Booster::Shuffle);
            EXPECT_TRUE(play.isPlayersTurn() || play.score() > 0) << board;
        }
    }
}

// Read from the board in order, the specials would fire as | * - +. The effect numbers must fall
// from 4 to 1 instead, whatever the places. The Gong takes no move from the limit.
TEST(Boosters, TheGongFiresTheStrongestFirst) {
    TestPlay play("", "|:1 . . . *:2 . . . -:3 / x x x x x x x x x / . . +:3");
    EXPECT_TRUE(play.moveData().boostersPresent);
    play.use(Booster::Gong);
    std::vector<int> order;
    for (const event::EffectStarted& started : play.seen<event::EffectStarted>()) {
        order.push_back(static_cast<int>(started.effect));
    }
    EXPECT_THAT(order, ElementsAre(4, 3, 2, 1));
    EXPECT_EQ(play.limit().used, 0);
}

// The first four calls are refused: a stone, a gem that cannot become a diamond, a cell off the
// board and a missing target. They leave no trace in the statistics, where the four uses that
// follow make up the whole sum.
TEST(Boosters, WithATarget) {
    TestPlay play("gameMode = 5; tagsCount = 2", "@:1 2 B2 _ # H1:3", "[blockers] / . . . A1");
    EXPECT_FALSE(play.useBooster(Booster::Hammer, Cell{4, 0}));
    EXPECT_FALSE(play.useBooster(Booster::Diamond, Cell{5, 0}));
    EXPECT_FALSE(play.useBooster(Booster::Repainter, Cell{-1, 40}));
    EXPECT_FALSE(play.useBooster(Booster::Hammer));

    play.use(Booster::Diamond, Cell{0, 0});
    play.use(Booster::Repainter, Cell{1, 0});
    play.use(Booster::Hammer, Cell{2, 0});
    play.use(Booster::Hammer, Cell{3, 0});
    EXPECT_EQ(play.picture(), "$ R:2 B1 _ # H1:3");
    EXPECT_FALSE(play.board().at({3, 0}).blocker) << "though it covered nothing";
    EXPECT_EQ(play.goal().counter, 1);
    EXPECT_EQ(play.stats().boosterUsedSummary, 4);
}

// A bomb at 5 is not urgent yet, at 4 it is. The first BombMoves lifts it to 4 + 5 = 9, and the
// second finds nothing urgent and adds nothing. Continue turns the 19 moves left of 20 into 24.
TEST(Boosters, MoreMovesForThePlayerAndForUrgentBombs) {
    TestPlay play("bombsEnabled = 1; bombsStartTime = 5", "!:1");
    EXPECT_FALSE(play.moveData().bombPresent);
    play.spareMove();
    EXPECT_TRUE(play.moveData().bombPresent);
    play.use(Booster::BombMoves);
    play.use(Booster::BombMoves);
    EXPECT_EQ(play.gemAt({0, 0}).counter, 9);
    play.use(Booster::Continue);
    EXPECT_EQ(play.limit().left(), 24);

    EXPECT_FALSE(play.useBooster(Booster::StartCross));
    EXPECT_FALSE(play.useBooster(static_cast<Booster>(40)));
    play.rest();
    EXPECT_THAT(play.warnings(), ElementsAre("WARNING! Function for booster ID = 11 not found!",
                                             "WARNING! Booster ID = 40 out of field!"));
}

// Four boosters are chosen for three plain gems, but two count as used: StartDiamond, seen as $,
// and StartMoves, seen as m:1.
TEST(Boosters, ChosenBeforeTheLevelTakeAsManyPlainGemsAsThereAre) {
    PlaySetup setup = setupOf("", "1 . 1 . 1 . |:2 -:3 / spawners = none");
    setup.startBoosters = {Booster::StartDiamond, Booster::Gong, Booster::StartMoves, Booster::StartCross};
    const TestPlay play(setup);
    EXPECT_EQ(play.stats().boosterUsedSummary, 2);
    EXPECT_THAT(play.picture(), testing::AllOf(testing::HasSubstr("$"), testing::HasSubstr("m:1")));
}

// Two moves take the bomb from 3 to 1. Undoing the second leaves it at 3, one above the 2 it had
// before that move. The limit gets its move back, while movesMade still counts both.
TEST(Undo, BringsBackFloorsAndBlockersAndLeavesBombsOneHigher) {
    TestPlay play("gameMode = 1; bombsEnabled = 1; bombsStartTime = 3", "1 1 2 1 !:3 / 3",
                  "[floor] / 2 . . . 1 / [blockers] / . / A2");
    EXPECT_FALSE(play.moveData().backwardMovesPresent);
    play.spareMove();
    play.move({3, 0}, {2, 0});
    ASSERT_TRUE(play.useBooster(Booster::Undo));
    EXPECT_NEAR(play.runUntil([&] { return play.board().at({0, 0}).ice == 2; }), 830, Play::FRAME);
    EXPECT_NEAR(play.runUntil([&] { return play.isPlayersTurn(); }), 1100 - 830, Play::FRAME);
    EXPECT_EQ(play.board().at({0, 1}).blocker.layers(), 2);
    EXPECT_EQ(play.goal().counterFull, 0);
    EXPECT_EQ(play.gemAt({4, 0}).counter, 3);
    EXPECT_EQ(play.limit().used, 1);
    EXPECT_EQ(play.stats().movesMade, 2);
}

// The factor of 0.4 cuts the boss from 100 to 40 before the first move, which takes one more. The
// undo returns to 40, not to 100, because the help is not part of the move.
TEST(FriendsHelp, ComesOnceAndOutlastsAnUndo) {
    PlaySetup setup = quietSetupOf("gameMode = 9; bossLife = 100", "X 1 1 2 1", "boss = 1000 0");
    setup.help = {.moves = 15, .bossLifeFactor = 0.4};
    TestPlay play(setup);
    EXPECT_EQ(play.seen<event::Comment>().at(0).number, 0);
    play.move({4, 0}, {3, 0});
    EXPECT_EQ(play.goal().bossLife(), 39);
    play.use(Booster::Undo);
    EXPECT_EQ(play.goal().bossLife(), 40);
    EXPECT_EQ(play.limit().left(), 30);
}

// The lambda takes the play by value, so playing it out leaves the original at its first turn for
// the comparisons that follow.
TEST(Determinism, EqualSeedsPlayAlikeAndACopyGoesItsOwnWay) {
    const auto playedOut = [](TestPlay play) {
        while (play.outcome() == Outcome::Open) {
            makeFirstMove(play);
        }
        return pictureOf(play.board()) + std::to_string(play.score());
    };
    PlaySetup setup = setupOf("colors = 4; moveLimit = 8", OPEN_FIELD);
    setup.seed = 4115;
    const TestPlay play(setup);
    EXPECT_EQ(playedOut(play), playedOut(TestPlay(setup)));

    TestPlay reseeded = play;
    reseeded.reseed(77);
    EXPECT_EQ(pictureOf(reseeded.board()), pictureOf(play.board()));
    EXPECT_NE(playedOut(reseeded), playedOut(play));
}

TEST(SetUp, TheLevelsOwnSeedWinsUnlessItWouldStickAtZero) {
    const auto firstBoard = [](int levelSeed, std::uint32_t drawnSeed) {
        PlaySetup setup = setupOf("", OPEN_FIELD);
        setup.levelData.randomSeed = levelSeed;
        setup.seed = drawnSeed;
        return pictureOf(Play(setup).board());
    };
    EXPECT_EQ(firstBoard(1016, 5), firstBoard(1016, 6));
    EXPECT_NE(firstBoard(0, 5), firstBoard(0, 6));
    // A seed equal to the modulus reduces to zero, where the generator would stay, so the drawn
    // seed is used as if the level had none.
    EXPECT_EQ(firstBoard(RandomSeed::MODULUS, 5), firstBoard(0, 5));
}

TEST(SetUp, TheBalancerFollowsTheLevelsPlaceAndThePlayersRecord) {
    const auto ratio = [](int id, LevelRecord record, const char* fields = "") {
        PlaySetup setup = setupOf(fields, "o");
        setup.levelId = LevelId{id};
        setup.record = record;
        return Play(setup).params().balancerRatio.front();
    };
    EXPECT_EQ(ratio(21, {}), 0);
    EXPECT_DOUBLE_EQ(ratio(27, {}, "balancerMultiplier = 2"), 6.0 / 7);
    EXPECT_EQ(ratio(13, {.lossesWithoutWin = 6}), 0.5);
    EXPECT_EQ(ratio(40, {.lossesWithoutWin = 9}), 0.167);
    EXPECT_DOUBLE_EQ(ratio(-2, {.wins = 3}, "balancerRatio = 0.8"), 0.3);
}

// The array maps slots 1 to 3 to colours 2, 5 and 7, and the unused colours follow in order: slot
// 4 is 1 and slot 5 is 3. The limit of 4.5 allows five slots, so 7 is capped to slot 5 and also
// becomes 3.
TEST(SetUp, ColourSlotsAreCappedAndMappedAndALaterElementErasesThem) {
    PlaySetup setup = setupOf("colors = 4.5; colorsArray = [2, 5, 7]", "1 3 4 7 LA C1:2 !:2 t:2");
    EXPECT_THAT(pictureOf(Play(setup).board()), testing::MatchesRegex("2 7 1 3 [1-7] 5 5 5"));
    setup.layout.elements.push_back({layout_code::ICE, 1, 0});
    EXPECT_EQ(Play(setup).board().plan().at({1, 0}).detail, 0);
}

TEST(SetUp, RepairsBadDataAndSaysSo) {
    PlaySetup setup = quietSetupOf("gameMode = 2", "F1 F1 / 1 2");
    setup.levelData.moveLimit = -3;
    setup.layout.elements.push_back({layout_code::BOX, 9, 0});
    setup.layout.elements.push_back({.code = layout_code::PLATFORM + 1, .endColumn = 1});
    setup.layout.elements.push_back(
        {.code = layout_code::BOSS, .column = 7, .row = 8, .width = 5, .height = 5});
    const TestPlay play(setup);
    EXPECT_THAT(
        play.warnings(),
        testing::IsSupersetOf(
            {"WARNING! moveLimit<=0", "WARNING! fallingCount NOT present for 2 gamemode!",
             "WARNING! Falling objects on field with type=30 count > max count in fallingCount array!",
             "WARNING! Can't recognize gem type! Type = 70 at 9x0",
             "WARNING! Platform with type=0 not have start and skipped!"}));
    EXPECT_EQ(play.limit().allowed, 1);
    // The boss asks for 5 by 5 cells from {7, 8} on a field of nine by nine, so 2 columns and 1
    // row of it remain.
    EXPECT_EQ(play.board().plan().boss->cells, (CellRect{7, 8, 2, 1}));
}

// There is no ice to clear. Zero of zero has to count as full progress, or the level could not be
// won.
TEST(SetUp, AGoalOfNothingIsMetAtOnce) {
    const TestPlay play("gameMode = 1", "1");
    EXPECT_EQ(play.outcome(), Outcome::Won);
    EXPECT_EQ(play.stats().progress, 1);
}

} // namespace
} // namespace lumora::test
