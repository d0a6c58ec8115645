/*
 * Plays small boards written as text and compares the outcome with a picture, a score or the
 * recorded events. In a board, spaces part the cells and slashes the rows, and cells are given as
 * column and row from the top left. `strike` makes a swap and returns a map with x for struck
 * cells and o for spared ones, while `picture` gives the gems that are on the board. Shapes,
 * blasts, pairs, swaps, hints and falling are covered in turn.
 */
#include "level/rules/test_play.hpp"

namespace lumora::test {
namespace {

using testing::ElementsAre;

// One swap on one board with the strike map it must give. A negative score means that the score is
// not compared.
struct Strike {
    const char* name;
    const char* board;
    Swap swap;
    const char* result;
    int score = -1;
};

// Builds a new board for each case, so neither score nor moves carry over; the trace names the
// case that failed.
void expectStrikes(std::initializer_list<Strike> strikes) {
    for (const Strike& strike : strikes) {
        SCOPED_TRACE(strike.name);
        TestPlay play("", strike.board);
        EXPECT_EQ(play.strike(strike.swap.start, strike.swap.end), strike.result);
        if (strike.score >= 0) {
            EXPECT_EQ(play.score(), strike.score);
        }
    }
}

// The special appears in the cell that the matching gem was swapped into, and that cell does not
// score as removed: four in a line give 60, as three do, at 20 a gem. A line across leaves a
// column blast and a line down a row blast.
TEST(Shapes, EachLeavesItsSpecial) {
    expectStrikes({
        {"three", "1 1 2 1", {{3, 0}, {2, 0}}, "x x x o", 60},
        {"four across", ". . 1 / 1 1 2 1", {{2, 0}, {2, 1}}, ". . o / x x |:1 x", 60},
        {"four down", "1 / 2 1 / 1 / 1", {{1, 1}, {0, 1}}, "x / -:1 o / x / x"},
        {"five", ". . 1 / 1 1 2 1 1", {{2, 0}, {2, 1}}, ". . o / x x $ x x"},
        {"L", ". 1 / . 1 / 1 2 1 1", {{0, 2}, {1, 2}}, ". x / . x / o +:1 x x"},
        {"T", ". 1 / 1 2 1 / . 1 / . 1", {{1, 0}, {1, 1}}, ". o / x *:1 x / . x / . x"},
        {"T of seven",
         ". . 1 / 1 1 2 1 1 / . . 1 / . . 1",
         {{2, 0}, {2, 1}},
         ". . o / x x R:1 x x / . . x / . . x"},
    });
}

TEST(Shapes, ThoseThatNoSwapCanMake) {
    EXPECT_EQ(TestPlay("", ". 1 / 1 1 1 / . 1").count<event::GemRemoved>(), 3)
        << "a plus loses only its column";
    // A line longer than five is cut up from the left. Six give a five and a spare gem; nine give
    // a five and a four, whose special stands in its second cell.
    EXPECT_EQ(TestPlay("", "1 1 1 1 1 1").picture(), "_ _ $ _ _ 1");
    EXPECT_EQ(TestPlay("", "1 1 1 1 1 1 1 1 1").picture(), "_ _ $ _ _ _ |:1 _ _");
}

TEST(Shapes, DiamondsMakeNoSpecialThatNeedsAColour) {
    for (const char* board : {"$ $ $ $ $ / . . $ / . . $", "$ $ $ / $ / $", "$ $ $ $"}) {
        const TestPlay play("", board);
        for (const event::GemChanged& changed : play.seen<event::GemChanged>()) {
            EXPECT_EQ(changed.gem.subType, SubType::Diamond) << board;
        }
        EXPECT_GT(play.count<event::EffectStarted>(), 0);
    }
}

TEST(Shapes, ASpecialAfterWhichNothingFellCanBeUsedAtOnce) {
    TestPlay play("", "1 1 2 1 1 / . . 1");
    // Leaves the new diamond at the top and the 2 below it. Nothing lies above to fall, so the
    // next move can use the diamond where it was made.
    play.move({2, 1}, {2, 0});
    ASSERT_EQ(play.picture(), "_ _ $ _ _ / . . 2");
    play.move({2, 0}, {2, 1});
    EXPECT_EQ(play.picture(), "_ _ _ _ _ / . . _");
}

TEST(Specials, FireWhenMatched) {
    // The scores of columns include two gems of the spare moves.
    expectStrikes({
        {"column", "2 3 2 / |:1 1 2 1 / 3 2 3", {{3, 1}, {2, 1}}, "x o o / x x x o / x o o", 390},
        {"row", "2 3 2 / -:1 1 2 1 3 / 3 2 3", {{3, 1}, {2, 1}}, "o o o / x x x x x / o o o", 350},
        {"cross", "2 3 2 / +:1 1 2 1 / 3 2 3", {{3, 1}, {2, 1}}, "x o o / x x x x / x o o", 510},
        {"dynamite", "2 3 2 / *:1 1 2 1 / 3 2 3", {{3, 1}, {2, 1}}, "x x o / x x x o / x x o", 290},
        {"one sets off the next", "-:2 3 2 / |:1 1 2 1", {{3, 1}, {2, 1}}, "x x x / x x x o"},
        {"a stone ends a ray, a hole does not", "-:1 1 2 1 . 3 # 2", {{3, 0}, {2, 0}}, "x x x x . x # o"},
        {"a diamond takes the colour of the blast",
         "-:1 1 2 1 $ / 3 2 3 2 1",
         {{3, 0}, {2, 0}},
         "x x x x x / o o o o x"},
    });
}

TEST(Pairs, OfBlastsFireWhereTheyStand) {
    const auto strikeOf = [](const std::string& start, const std::string& end) {
        // Colours 4 and 5 occur only in the pair, so no match can blur the map of the blast.
        TestPlay play("", "1 2 3 1 2 3 / 2 3 1 2 3 1 / 3 1 " + start + " " + end +
                              " 1 2 / 1 2 3 1 2 3 / 2 3 1 2 3 1 / 3 1 2 3 1 2");
        std::string result = play.strike({2, 2}, {3, 2});
        std::erase(result, ' ');
        EXPECT_EQ(play.limit().used, 1);
        return result;
    };
    // The swap puts the first gem in column 3 and the second in column 2. Two column blasts
    // therefore strike column 2 and the row, not two columns.
    EXPECT_EQ(strikeOf("|:4", "|:5"), "ooxooo/ooxooo/xxxxxx/ooxooo/ooxooo/ooxooo");
    EXPECT_EQ(strikeOf("|:4", "-:5"), "oooxoo/oooxoo/xxxxxx/oooxoo/oooxoo/oooxoo");
    EXPECT_EQ(strikeOf("+:4", "|:5"), "ooxxoo/ooxxoo/xxxxxx/ooxxoo/ooxxoo/ooxxoo");
    EXPECT_EQ(strikeOf("+:4", "+:5"), "oxxxoo/xxxxxx/xxxxxx/xxxxxx/oxxxoo/oxxxoo");
    // A dynamite's square is centred on its partner's cell: here on column 3, where the column
    // blast now stands, and in the next case on column 2. Two dynamites clear five by five cells.
    EXPECT_EQ(strikeOf("|:4", "*:5"), "oooxoo/ooxxxo/ooxxxo/ooxxxo/oooxoo/oooxoo");
    EXPECT_EQ(strikeOf("*:4", "-:5"), "oooooo/oxxxoo/xxxxxx/oxxxoo/oooooo/oooooo");
    EXPECT_EQ(strikeOf("*:4", "+:5"), "ooxooo/oxxxoo/xxxxxx/oxxxoo/ooxooo/ooxooo");
    EXPECT_EQ(strikeOf("*:4", "*:5"), "xxxxxo/xxxxxo/xxxxxo/xxxxxo/xxxxxo/oooooo");
}

TEST(Pairs, ScoreThreefoldAndACrossInItsPartnersLineFiresTwice) {
    TestPlay lines("", "-:1 -:2");
    lines.move({0, 0}, {1, 0});
    // The 750 is three times the 250 of a single row blast.
    EXPECT_EQ(lines.seen<event::ScoreAdded>().back().points, 20 + 750);

    TestPlay cross("", ". . . . +:1 -:2");
    cross.move({4, 0}, {5, 0});
    const auto effects = cross.seen<event::EffectStarted>();
    EXPECT_EQ(std::ranges::count(effects, event::Effect::Cross, &event::EffectStarted::effect), 2);
}

TEST(Pairs, WithADiamond) {
    expectStrikes({
        {"a colour", "$ 1 2 1 / 2 3 1 3", {{0, 0}, {1, 0}}, "x x o x / o o x o", 1080},
        {"sets off its colour's specials", "$ 1 / 2 -:1 3", {{1, 0}, {0, 0}}, "x x / x x x"},
        {"dynamite, the first of which still fires as a pair",
         "$ *:1 2 3 2 3 / 2 3 4 2 3 2 / 3 2 3 4 2 1",
         {{0, 0}, {1, 0}},
         "x x x x o o / x x x x x x / x x x x x x"},
    });
    // A repainter swapped with a diamond must do the same as two diamonds: clear the gems and
    // leave the blocker B1 standing.
    for (const char* board : {"$ $ 2 |:3 B1", "R:1 $ 2 |:3 B1"}) {
        TestPlay play("", board);
        EXPECT_EQ(play.strike({0, 0}, {1, 0}), "x x x x B1");
        EXPECT_EQ(play.score(), 3020 + 20 * (3 + 16)) << "the line vanishes without firing";
        EXPECT_EQ(play.count<event::PairBeamsEnded>(), 1);
    }
}

TEST(Pairs, WithARepainter) {
    TestPlay colour("", "R:1 2 3 2 3 !:2");
    colour.move({0, 0}, {1, 0});
    // The 2s take the repainter's colour, and the !:2 becomes a plain 1. No three of them meet, so
    // nothing is scored.
    EXPECT_EQ(colour.picture(), "1 1 3 1 3 1");
    EXPECT_EQ(colour.score(), 0);

    TestPlay blast("", "R:1 *:2 3 2 3 @:2");
    blast.move({0, 0}, {1, 0});
    // Next to a blast, the repainter turns the plain 2s into copies of that blast in its own
    // colour, while the @:2 stays as it is.
    EXPECT_EQ(blast.picture(), "*:1 1 3 *:1 3 @:2");

    TestPlay twins("", "R:1 R:2 . 3 . H2:1");
    twins.move({0, 0}, {1, 0});
    // Two repainters give the gems one colour, and the chained gem keeps its chain.
    EXPECT_EQ(twins.seen<event::GemChanged>().at(1).gem.subType, SubType::Chain2);
    EXPECT_THAT(twins.picture(), testing::StartsWith("2 2 . 2 . H2:2"));
}

TEST(Swaps, WithoutALineComeBackAndCostNothing) {
    TestPlay play("", "1 2 3");
    EXPECT_FALSE(play.swap({{0, 0}, {1, 0}}));
    EXPECT_FALSE(play.isPlayersTurn());
    EXPECT_FALSE(play.swap({{3, 7}, {2, 7}})) << "nothing is taken while gems move";
    // The turn comes back only when the gems have gone there and back, give or take one frame.
    EXPECT_NEAR(play.runUntil([&] { return play.isPlayersTurn(); }), 256 + 2.5 * Play::FRAME, Play::FRAME);
    EXPECT_EQ(play.picture(), "1 2 3");
    EXPECT_EQ(play.limit().used, 0);
    EXPECT_EQ(play.count<event::SwapReturned>(), 1);
}

TEST(Swaps, AreRefusedByWallsBlockersAndFixedThings) {
    const TestPlay play("", "1 2 3 B1 #- 1 H1:2 / 2 3 1 2 3 #| 1",
                        "[walls] / . < / [blockers] / . . . / . . B1");
    const auto can = [&](Cell start, Cell step) { return play.canSwap({start, start + step}); };
    // `canSwap` asks only whether the two cells may trade places: this swap makes no line and is
    // still allowed.
    EXPECT_TRUE(can({0, 0}, DOWN));
    EXPECT_TRUE(can({4, 0}, RIGHT));
    EXPECT_TRUE(can({5, 1}, UP));
    // In order: the wall, the board's edge, a diagonal step, the blocker laid over a cell, the
    // fixed B1, the #- that moves only sideways, the #| that moves only up and down, and the
    // chained gem.
    for (const auto& [start, step] : {std::pair{Cell{0, 0}, RIGHT},
                                      {{0, 0}, LEFT},
                                      {{0, 0}, RIGHT + DOWN},
                                      {{2, 0}, DOWN},
                                      {{2, 0}, RIGHT},
                                      {{4, 0}, DOWN},
                                      {{5, 1}, RIGHT},
                                      {{6, 0}, DOWN}}) {
        EXPECT_FALSE(can(start, step)) << start.x << ',' << start.y;
    }
}

TEST(Swaps, ByTwoTaps) {
    TestPlay play("", "1 1 2 1 B1");
    play.tap({0, 0});
    // Not a neighbour of the first cell, so the selection moves here. The tap on B1 that follows
    // is a neighbour but cannot be swapped, and the selection stays.
    play.tap({3, 0});
    play.tap({4, 0});
    EXPECT_EQ(play.selected(), (Cell{3, 0}));
    play.tap({2, 0});
    EXPECT_EQ(play.selected(), std::nullopt);
    EXPECT_EQ(play.limit().used, 1);
}

TEST(MoveSearch, PrefersAPairAndLooksPastWalls) {
    // Swapping the 2 with the last 1 would make a line of three, yet the pair of blasts is
    // suggested.
    EXPECT_EQ(TestPlay("", "1 1 2 1 . |:3 +:2").hint(), (Swap{{5, 0}, {6, 0}}));

    // Both moves are variants of one pattern at one cell, and the first is walled.
    const TestPlay walled(setupOf("", "1 2 1 / . 1 / . 1 / spawners = none / [walls] / . . < / . ^"));
    // The 1 on the right is walled off from the middle column, so the search has to go on to the 1
    // on the left.
    EXPECT_EQ(walled.hint(), (Swap{{1, 0}, {0, 0}}));
    EXPECT_EQ(walled.picture(), "1 2 1 / . 1 / . 1");
    EXPECT_THAT(walled.legalSwaps(), ElementsAre(Swap{{0, 0}, {1, 0}}));
}

TEST(Gravity, PassesHolesAndSlidesRoundFixedThings) {
    EXPECT_EQ(TestPlay("", "1 / . / 2 / _ / _").picture(), "_ / . / _ / 1 / 2");
    EXPECT_EQ(TestPlay("", "_ / _ / 1", "upward = 0").picture(), "1 / _ / _");
    // The fixed B1 cuts off the cell below it, so the 3 slides in from the side and the 1 drops
    // into its place. With that column set to run upward, in the next case, nothing slides.
    EXPECT_EQ(TestPlay("", "1 2 / 3 B1 / 2 _").picture(), "_ 2 / 1 B1 / 2 3");
    EXPECT_EQ(TestPlay("", "1 2 / 3 B1 / 2 _", "upward = 1").picture(), "1 2 / 3 B1 / 2 _");
    EXPECT_EQ(TestPlay("", "1 / _", "[blockers] / B1").picture(), "1 / _");
}

TEST(Gravity, TheSweepsDirectionDecidesWhoSlides) {
    // Both the 1 and the 2 could slide into the one empty cell; the flag alone changes which of
    // them does.
    PlaySetup setup = quietSetupOf("", "1 B1 2 / B1 _ B1");
    EXPECT_EQ(TestPlay(setup).picture(), "1 B1 _ / B1 2 B1");
    setup.slideDirection = true;
    EXPECT_EQ(TestPlay(setup).picture(), "_ B1 2 / B1 1 B1");
}

TEST(Gravity, NewGemsComeFromBeyondTheEntryTheLowestFirst) {
    Play play(setupOf("", "_ x 1 / _ x 1 / _ x 2 / B1 x 1"));
    play.start();
    play.tick(10, 10);
    const std::vector<Motion>& falls = play.timeline().falls;
    ASSERT_EQ(falls.size(), 3U);
    // The first entry starts highest, at row -5, and sets off last: 200 for it, then 170 and 140
    // for the gem at row -3. Each has arrived 512 after its own start, so the gems keep their
    // gaps.
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(falls[row].from, (Cell{0, row - 5}));
        const double start = 20 + 180 - 30 * row;
        EXPECT_EQ(falls[row].span.progress(start), 0);
        EXPECT_EQ(falls[row].span.progress(start + 512), 1);
    }
}

} // namespace
} // namespace lumora::test
