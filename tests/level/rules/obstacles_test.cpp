/*
 * Plays short scripted levels and checks what obstacles, goal modes, guards and platforms do to
 * the board, the score and the goal. Boards are drawn as text, one symbol a cell with `/` between
 * rows, and TestPlay brings a level to rest before the test acts on it. move, spareMove and use
 * forget the events collected so far, so count and seen then speak of the last action alone. A
 * picture shows gems, gaps (`_`) and holes (`.`), but no blockers, ice or water, so the tests ask
 * the board itself for those.
 */
#include "level/rules/test_play.hpp"

namespace lumora::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Reads the top row only, which is where the water tests draw their boards.
std::string waterOf(const Play& play, int width) {
    std::string row;
    for (int x = 0; x < width; ++x) {
        row += play.board().at({x, 0}).water ? '~' : '.';
    }
    return row;
}

TEST(Obstacles, BesideAMatchLoseALayer) {
    TestPlay play("", "B2 T2 S1 / 1 1 2 1 / B1 H1:3 #");
    // The swap turns the middle row into 1 1 1 2, so the hit cells are (0..2,1). Above them B2 and
    // T2 drop to B1 and T1 and S1 goes; below them B1 goes, while the chained gem and the stone
    // mind no match beside them.
    play.move({3, 1}, {2, 1});
    EXPECT_EQ(play.picture(), "B1 T1 _ / _ _ _ 2 / _ H1:3 #");
    EXPECT_EQ(play.score(), 60 + 400);
}

TEST(Obstacles, ChainsAndCagesGoByBeingMatched) {
    TestPlay play("gameMode = 3", "H1:1 H3:1 2 1 / x x x x / C1:2 C2:2 3 2");
    play.move({3, 0}, {2, 0});
    play.move({3, 2}, {2, 2});
    // A chain of one layer leaves its gem behind, but a cage of one layer goes together with its
    // gem. Each matched chain or cage loses a single layer: H3 becomes H2 and C2 becomes C1.
    EXPECT_EQ(play.picture(), "1 H2:1 _ 2 / x x x x / _ C1:2 _ 3");
    EXPECT_EQ(play.goal().counter, 1);
    // Progress goes by layers and the counter by whole cages: C1 and C2 have three layers, two of
    // them are gone, but only one cage is open.
    EXPECT_DOUBLE_EQ(play.progress(), 2.0 / 3);
}

TEST(Obstacles, OnlyTheLastChainGivesWayToASpecial) {
    // Four in a row match as soon as the level starts, so no move is needed. The special is born
    // in the chained cell, and only if that hit took the last layer.
    EXPECT_EQ(TestPlay("", "1 H1:1 1 1").picture(), "_ |:1 _ _");
    EXPECT_EQ(TestPlay("", "1 H2:1 1 1").picture(), "_ H1:1 _ _");
}

TEST(Obstacles, BlockersTakeTheHitForWhatTheyCover) {
    TestPlay play("", "1 1 2 1 / 1 3", "[blockers] / B2 / A1 B1");
    play.move({3, 0}, {2, 0});
    // The gem at (0,0) is part of the match but stays, because its B2 blocker loses a layer
    // instead.
    EXPECT_EQ(play.picture(), "1 _ _ 2 / 1 3");
    EXPECT_EQ(play.board().at({0, 0}).blocker.layers(), 1);
    EXPECT_TRUE(play.board().at({0, 1}).blocker) << "a match that a blocker took reaches no neighbour";
    EXPECT_TRUE(play.board().at({1, 1}).blocker) << "kind B minds no neighbours";

    // Here nothing covers (0,0), so the match reaches the A1 blocker below it. That blocker goes
    // and the gem under it stays whole.
    TestPlay frozen("", "1 1 2 1 / 1", "[blockers] / . / A1");
    frozen.move({3, 0}, {2, 0});
    EXPECT_FALSE(frozen.board().at({0, 1}).blocker);
    EXPECT_EQ(frozen.gemAt({0, 1}).type, 1);
}

TEST(IceLevel, BreaksUnderGemsButNotUnderObstacles) {
    TestPlay play("gameMode = 1", "-:1 1 2 1 B1 H1:3 _ D #", "[floor] / 1 2 . . 1 1 1 1 1");
    // The match takes in the line gem at (0,0), whose ray then crosses the whole row.
    play.move({3, 0}, {2, 0});
    std::vector<int> ice;
    for (const Square& square : play.board().rows()[0]) {
        ice.push_back(square.ice);
    }
    // Cell 1 is in both the match and the ray, yet loses one layer, 2 to 1. The box, the chain,
    // the gap and the stone keep their ice, and the D goes with its ice.
    EXPECT_THAT(ice, ElementsAre(0, 1, 0, 0, 1, 1, 1, 0, 1));
    EXPECT_EQ(play.goal().counter, 2);
    // The floor had 1 + 2 + 5 = 8 layers and three are broken. Only cells 0 and 7 are bare, which
    // makes the counter 2.
    EXPECT_DOUBLE_EQ(play.progress(), 3.0 / 8);
}

TEST(IceLevel, TheHammerOnAGemBreaksOneLayerUnderIt) {
    TestPlay play("gameMode = 1", "1 2 1 2", "[floor] / 2 1");
    play.use(Booster::Hammer, Cell{0, 0});
    EXPECT_EQ(play.board().at({0, 0}).ice, 1);
    EXPECT_EQ(play.goal().counter, 0) << "only a cell cleared of its ice counts";
    EXPECT_EQ(play.score(), 20 + 1000);
}

TEST(FallingLevel, ItemsCountAtTheBottomAndTheNextComesATurnLater) {
    TestPlay play(setupOf("gameMode = 2; fallingCount = [1, 0, 2]",
                          "F1 D . . . 1 1 2 1 / 1 1 2 1 . x x x x / . . . . . 3 3 4 3 / spawners = 5"));
    // Row 2 has holes below columns 0 to 3, so row 1 is the bottom there. Clearing it lets F1 and
    // D fall one cell and leave; D leaves too but does not count.
    play.move({3, 1}, {2, 1});
    EXPECT_EQ(play.count<event::ItemLeft>(), 2);
    EXPECT_EQ(play.goal().counter, 1);
    EXPECT_EQ(play.goal().counterMax, 3);
    play.move({8, 0}, {7, 0});
    // The counts are 1, 0 and 2, so the kind after F1 is F3. It comes in through the spawner in
    // column 5, once this match has made room.
    EXPECT_THAT(play.picture(), HasSubstr("F3"));
}

TEST(LavaLevel, SpreadsOnlyAfterAMoveThatLeftItAlone) {
    TestPlay play("gameMode = 4", "|:2 LA 3 3 2 3 / x x x x LA");
    EXPECT_EQ(play.count<event::LavaBorn>(), 0);
    // The match at (2..4,0) lies beside the lava at (1,0) and above the lava at (4,1).
    play.move({5, 0}, {4, 0});
    EXPECT_EQ(play.count<event::LavaBorn>(), 0) << "both were hit";

    TestPlay idle("gameMode = 4", "|:2 LA 3");
    idle.spareMove();
    EXPECT_EQ(idle.picture(), "|:2 LA LA") << "plain gems go first";
    EXPECT_EQ(idle.goal().missing(), 2);
    // A booster is not a move, so untouched lava stays as it is.
    idle.use(Booster::Gong);
    EXPECT_EQ(idle.count<event::LavaBorn>(), 0);
}

TEST(LavaLevel, TheSecondKindHardensWhenItCannotSpread) {
    TestPlay play("gameMode = 4; lavaUpgradeRatio = 0.000001", "LB . LA");
    // LB has only a hole beside it and hardens to LU. LA is just as shut in but does not change.
    play.spareMove();
    EXPECT_EQ(play.picture(), "LU . LA");
    play.use(Booster::Hammer, Cell{0, 0});
    EXPECT_EQ(play.picture(), "LB . LA");
    play.use(Booster::Hammer, Cell{0, 0});
    EXPECT_EQ(play.goal().missing(), 1);
    EXPECT_EQ(play.score(), 60 + 1000);
}

TEST(TagLevel, CountsTagsAndAlwaysKeepsOneOnTheBoard) {
    TestPlay play(
        setupOf("gameMode = 5; tagsCount = 2; tagsDropRatio = 0.000001", "@:1 1 2 1 / x x x x / 3 3 4 3"));
    play.move({3, 0}, {2, 0});
    EXPECT_EQ(play.goal().counter, 1);
    // With so small a drop ratio the new tag does not come by luck: one more is still wanted and
    // the board has none left, so the first refilled cell gets it.
    EXPECT_EQ(play.gemAt({0, 0}).subType, SubType::Tag);
    EXPECT_EQ(play.gemAt({1, 0}).subType, SubType::Plain);
}

TEST(ColourLevel, HasOneTotalForAllItsColours) {
    TestPlay play("gameMode = 6; colorTypesCount = [0, 1, 5, 0, 0, 0, 0, 0]", "1 1 3 1");
    play.move({3, 0}, {2, 0});
    play.spareMove();
    // All three gems of colour 1 count although only one was asked for, and the 6s of the spare
    // move add nothing. The total is 1 + 5 = 6.
    EXPECT_EQ(play.goal().counter, 3);
    EXPECT_EQ(play.goal().counterMax, 6);
}

TEST(WaterLevel, ARunThatTouchesWaterFloods) {
    TestPlay play("gameMode = 10", "H2:1 1 2 1 2 2 3 2", "[floor] / . ~");
    // This run covers columns 4 to 6 and does not reach the pool at column 1, so nothing floods.
    play.move({7, 0}, {6, 0});
    EXPECT_EQ(waterOf(play, 8), ".~......");
    play.move({3, 0}, {2, 0});
    EXPECT_EQ(waterOf(play, 8), ".~~.....") << "chains keep it out";
    EXPECT_EQ(play.goal().counter, 2);
    // The drawing of new water may go on after the board has come to rest, so the test waits for
    // it separately.
    play.runUntil([&] { return play.timeline().waterSpawns.empty(); });
    EXPECT_EQ(play.count<event::WaterDrawn>(), 1);
}

TEST(WaterLevel, ARayCarriesItUpToAnObstacleAndOnFromTheNextPool) {
    TestPlay play("gameMode = 10", "-:1 2 . 3 B2 2 3 2", "[floor] / ~ . . . . . ~");
    play.use(Booster::Gong);
    // From column 0 the ray floods column 1, passes over the hole and floods column 3, and stops
    // at the box. Column 5 stays dry, and column 7 is flooded from the pool at column 6.
    EXPECT_EQ(waterOf(play, 8), "~~.~..~~");
}

TEST(BossLevel, LosesLifeToMatchesAndBlastsAndThenGivesUpItsCells) {
    TestPlay play("gameMode = 9; bossLife = 7; moveLimit = 30",
                  "X X X x -:3 / 1 1 2 1 x / x x x x / 2 3 2 3 2 3 2 3 2", "boss = 1000 0");
    play.move({3, 1}, {2, 1});
    // Three matched gems lie right under the boss, and each costs it one life: 7 - 3 = 4.
    EXPECT_EQ(play.goal().bossLife(), 4);

    // useBooster is called directly because use would play on to rest, and the time between the
    // defeat and the freed cells could no longer be measured.
    ASSERT_TRUE(play.useBooster(Booster::Gong));
    play.runUntil([&] { return play.count<event::BossDefeated>() > 0; });
    EXPECT_NEAR(play.runUntil([&] { return play.board().at({0, 0}).playable(); }), 3500, Play::FRAME + 1);
    play.rest();
    EXPECT_EQ(play.count<event::BossDefeated>(), 1);
    EXPECT_EQ(play.outcome(), Outcome::Won);
}

TEST(Guard, AttacksItsNeighboursEveryFewMoves) {
    // Pairs of an attack type and what it plants. Type 99 is no known kind and plants the same S1
    // as type 9.
    const std::pair<int, const char*> kinds[] = {{1, "S2"}, {5, "H3:1"}, {6, "B1"},
                                                 {9, "S1"}, {12, "+:1"}, {99, "S1"}};
    for (const auto& [kind, planted] : kinds) {
        PlaySetup setup =
            quietSetupOf("guardAttackMoves = 2; guardAttackCount = [3, 3]", "X 1 2", "boss = 1001 0");
        setup.levelData.guardAttackTypes = {kind};
        TestPlay play(setup);
        play.spareMove();
        // The first of the two moves brings no attack. The second one does, and though three hits
        // are allowed, only the single cell next to the boss can take one.
        EXPECT_EQ(play.picture(), "X 1 2");
        play.spareMove();
        EXPECT_EQ(play.picture(), std::string("X ") + planted + " 2");
    }
}

TEST(Guard, StrikesBackAndPlantsBombsWithTheirOwnCounter) {
    // Nine moves between attacks keep the regular attack out of this test, so the bomb can only be
    // the answer to the match beside the boss. Type 9 plants a bomb here because bombs are
    // enabled.
    TestPlay play("guardAttackMoves = 9; guardCounterAttack = 2; guardAttackTypes = [9]; bombsEnabled = 1;"
                  "guardAttackBombCounter = [8, 8]",
                  "3 X 1 1 2 1", "boss = 1001 0");
    play.move({5, 0}, {4, 0});
    EXPECT_EQ(play.picture(), "!:3 X _ _ _ 2");
    EXPECT_EQ(play.gemAt({0, 0}).counter, 8);
}

/// One column of totems beside a field of gems.
PlaySetup tallLevel(int height, std::initializer_list<int> guardRows) {
    std::string board;
    for (int row = 0; row < height; ++row) {
        board += std::ranges::count(guardRows, row) > 0 ? "T1 . o o o o o o /" : "x . o o o o o o /";
    }
    return setupOf("gameMode = 7; colors = 5", board);
}

TEST(GuardLevel, ScrollsTheNextGuardsIntoView) {
    TestPlay play(tallLevel(40, {0, 12, 35, 39}));
    play.use(Booster::Hammer, Cell{0, 0});
    // The guard of level row 12 now stands in window row 12 - 6 = 6. Boosters take window cells,
    // which is why scrollY is subtracted below.
    EXPECT_EQ(play.board().scrollY(), 6);
    EXPECT_TRUE(play.gemAt({0, 6}).isGuard());
    EXPECT_FALSE(play.moveData().backwardMovesPresent);

    play.use(Booster::Hammer, Cell{0, 6});
    EXPECT_EQ(play.count<event::ScrollStarted>(), 3) << "a long way takes several scrolls";
    play.use(Booster::Hammer, Cell{0, 35 - play.board().scrollY()});
    // The scroll stops at the end of the level: 40 rows less the 9 of the window. The last guard,
    // in row 39, is then in window row 8.
    EXPECT_EQ(play.board().scrollY(), 31);
    EXPECT_FALSE(play.seen<event::ScrollEnded>().at(0).guardsBelow);
    play.use(Booster::Hammer, Cell{0, 8});
    EXPECT_EQ(play.outcome(), Outcome::Won);
}

TEST(GuardLevel, WithNothingToScrollToTheTurnStarts) {
    PlaySetup setup = tallLevel(9, {0});
    // A gem takes the place of the only totem, so there is no guard to scroll to.
    setup.layout.elements.push_back({layout_code::GEM, 0, 0});
    EXPECT_TRUE(TestPlay(setup).isPlayersTurn());
}

TEST(Platforms, CarryTheirObjectsAfterEachMove) {
    TestPlay play("", "1 2 B1 _ . 1 2",
                  "platform = 0,0 3,0 / platform = 5,0 6,0 / [blockers] / . . . . . B1");
    const GemId first = play.gemAt({0, 0}).id;
    play.spareMove();
    // Objects move one cell along the path and the one at its end comes round to the start, here
    // the gap. The second platform stands still because of the blocker on it.
    EXPECT_EQ(play.picture(), "_ 1 2 B1 . 1 2");
    EXPECT_EQ(play.board().find(first), (Cell{1, 0}));
    play.use(Booster::Gong);
    EXPECT_EQ(play.count<event::PlatformsStarted>(), 0);
    play.spareMove();
    EXPECT_EQ(play.picture(), "B1 _ 1 2 . 1 2");
}

TEST(Platforms, ThatCarryNothingDoNotHoldUpTheTurn) {
    TestPlay play("", "_ _ _", "platform = 0,0 2,0");
    play.spareMove();
    EXPECT_TRUE(play.isPlayersTurn());
}

} // namespace
} // namespace lumora::test
