/*
 * Drives a whole level on a stage through pointer input and application events, and checks what
 * the player sees: gems, overlays, texts, scores, hints and boosters. A test opens a level from
 * text, acts, lets frames pass and then looks nodes up by name or takes a picture. Input shows
 * after a frame has run, so most checks follow a frame, a run of some milliseconds or a rest. The
 * last tests do without the fixture and examine the score bar, the header texts, the comments and
 * the screen shake directly.
 */
#include "core/application_events.hpp"
#include "core/text/local.hpp"
#include "display/image.hpp"
#include "display/text_field.hpp"
#include "level/view/drawn_board.hpp"
#include "level/view/effects/comment_layer.hpp"
#include "level/view/effects/floating_scores.hpp"
#include "level/view/effects/screen_shake.hpp"
#include "level/view/hud/header_texts.hpp"
#include "level/view/hud/score_bar.hpp"
#include "platform/arithmetic.hpp"
#include "platform/log.hpp"
#include "ui/boosters/booster_events.hpp"
#include "ui/boosters/button_boost.hpp"

namespace lumora::test {
namespace {

using rules::Cell;

// On the boards that begin "1 1 2 1 3/3 4 1 5 2" this lifts the 1 from the second row into the gap
// of the first, so that four 1s stand in a row.
constexpr rules::Swap MOVE{{2, 1}, {2, 0}};

/// Holds that no two of the scores shown cover each other.
void expectApart(std::span<const std::unique_ptr<Node>> scores) {
    for (auto one = scores.begin(); one != scores.end(); ++one) {
        for (auto other = std::next(one); other != scores.end(); ++other) {
            const Rect first = (*one)->bounds();
            const Rect second = (*other)->bounds();
            EXPECT_FALSE(first.overlaps(second))
                << first.x << ", " << first.y << " and " << second.x << ", " << second.y;
        }
    }
}

// Holds one level at a time. Calling open again replaces it, and nodes taken from the old level
// must not be used after that.
class Board : public ::testing::Test {
protected:
    void open(const std::string& record = "moveLimit = 9", const std::string& board = {}) {
        t = std::make_unique<TestLevel>(std::vector{levelText(record, board)});
        // The listener is added before the level starts, so that no charge can be missed. The
        // count is not set back when a test opens a second level.
        t->root.on<ButtonBoostUseBoostInField>([this] { ++charged; });
        t->start();
    }

    /// On the stage, that many cells from the centre of `cell`.
    [[nodiscard]] Point near(Cell cell, Point cells) const {
        // The size of a cell is measured between two neighbouring centres, so it includes whatever
        // scale the stage gives the field.
        const double side = t->level.cellCentre({1, 0}).x - t->level.cellCentre({0, 0}).x;
        return t->level.cellCentre(cell) + cells * side;
    }

    [[nodiscard]] std::string text(std::string_view name) const { return t->find<TextField>(name).text(); }

    // Moves the level on by 100 ms before it looks, which counts towards any delay that the test
    // is timing.
    [[nodiscard]] bool sways(Cell cell) {
        t->run(100);
        return offsetOfGem(*t, cell) != Point{};
    }

    std::unique_ptr<TestLevel> t;
    int charged = 0;
};

TEST_F(Board, ADragShowsInTheNextFrame) {
    open();
    t->swap(MOVE);
    // One frame after the drag the gem belongs to its new cell but is still drawn on the way
    // there, while the counter has already gone from 9 to 8.
    t->frame();
    EXPECT_GT(offsetOfGem(*t, MOVE.end).y, 0);
    EXPECT_LT(offsetOfGem(*t, MOVE.end).y, 228);
    EXPECT_EQ(text("moves"), "8");
    EXPECT_TRUE(t->sounds.soundPlaying("sfx_swap_short"));
}

TEST_F(Board, NewGemsComeOutFromBehindTheTopEdgeOfTheirColumn) {
    struct Case {
        std::string board;
        rules::Swap swap;
        /// In cells.
        int columnTop;
    };
    // In the second board the first column begins with a hole. Swapping the 3 into it lines up
    // three 3s below that hole, so the new gems have to appear from row 1 and not from the top of
    // the field.
    for (const auto& [board, swap, columnTop] :
         {Case{"", MOVE, 0}, Case{". 1 2 1 3/3 4 1 5 2/3 5 3 4 5/4 3 2 5 1", {{1, 3}, {0, 3}}, 1}}) {
        SCOPED_TRACE(board);
        open("moveLimit = 9", board);
        t->swap(swap);
        // Starts at the bottom of the field, so that if no gem shows in the column the upper bound
        // below fails.
        double highest = FIELD_SIZE.height;
        for (int frame = 0; frame < 60; ++frame) {
            t->frame();
            highest = std::min(highest, highestShownGem(*t, swap.end.x));
        }
        // Nothing may show above the edge, and something must have shown within half a cell of it.
        // Without the second bound, gems that pop up further down would pass.
        EXPECT_GE(highest, columnTop * GEM_SIZE);
        EXPECT_LT(highest, (columnTop + 0.5) * GEM_SIZE);
    }
}

TEST_F(Board, TheOverlaysOfNewGemsComeOutFromBehindTheTopEdgeWithTheirGems) {
    // Every new gem of this time level carries a clock.
    open("timeLimit = 60/timesDropRatio = 1");
    t->swap(MOVE);
    double highest = FIELD_SIZE.height;
    for (int frame = 0; frame < 60; ++frame) {
        t->frame();
        highest = std::min(highest, highestShownOverlay(*t, 0));
    }
    EXPECT_GE(highest, 0);
    EXPECT_LT(highest, 0.5 * GEM_SIZE);
}

// The finger goes from -0.3 to -0.75, which is 0.45 of a cell and so a tap, although it ends over
// the cell above. The distance from where it was put down decides, and the cell under the first
// touch is the one selected.
TEST_F(Board, LessThanHalfACellIsATapAndTwoTapsSwap) {
    open();
    t->stage.pointerDown(near(MOVE.start, {0, -0.3}));
    t->stage.pointerMove(near(MOVE.start, {0, -0.75}));
    t->stage.pointerUp(near(MOVE.start, {0, -0.75}));
    t->frame();
    EXPECT_EQ(t->play().selected(), MOVE.start);
    EXPECT_TRUE(t->find("selector").visible());

    t->tapCell(MOVE.end);
    t->frame();
    EXPECT_EQ(text("moves"), "8");
    EXPECT_FALSE(t->find("selector").visible());
}

// The first pull leads off the top of the board and comes to nothing. The second would be a good
// swap with the cell below, but the touch has been spent by then, so the level still waits for a
// swap.
TEST_F(Board, ATouchAsksForOneSwapAtMost) {
    open();
    t->stage.pointerDown(near({2, 0}, {}));
    t->stage.pointerMove(near({2, 0}, {0, -1}));
    t->stage.pointerMove(near({2, 0}, {0, 1}));
    t->stage.pointerUp(near({2, 0}, {0, 1}));
    EXPECT_TRUE(t->level.takesSwap());
    EXPECT_FALSE(t->play().selected());
}

// The finger comes down while gems are falling and moves one cell after they have come to rest.
// That would be a drag if the touch had begun at rest; as it is, neither a swap nor a selection
// may come of it.
TEST_F(Board, AFingerPutDownDuringACascadeDoesNothingAfterIt) {
    open();
    t->tapCell(MOVE.start);
    t->tapCell(MOVE.end);
    t->run(100);
    t->stage.pointerDown(near({0, 3}, {}));
    t->rest();
    t->stage.pointerMove(near({1, 3}, {}));
    t->stage.pointerUp(near({1, 3}, {}));
    EXPECT_TRUE(t->level.takesSwap());
    EXPECT_FALSE(t->play().selected());
}

// The 100 ms inside sways count too: the first look is at 2800 ms and the second at 3300 ms, on
// either side of the three seconds.
TEST_F(Board, TheHintWaitsThreeSecondsUnlessTheTutorialAsks) {
    open();
    const Cell hinted = t->play().hint()->start;
    t->run(2700);
    EXPECT_FALSE(sways(hinted));
    t->run(400);
    EXPECT_TRUE(sways(hinted));

    // The cells that the tutorial names sway at once and take the place of the hint of the level.
    // When the tutorial stops, they come back to rest.
    t->host.tutorial->dispatch(TutorialHelpCoords{{{0, 3}, {1, 3}}});
    EXPECT_TRUE(sways({0, 3}));
    EXPECT_FALSE(sways(hinted));
    t->host.tutorial->dispatch(TutorialHelpDeactivate{});
    EXPECT_FALSE(sways({0, 3}));
}

TEST_F(Board, TheTutorialIsAskedOnlyAfterSomethingHasHappened) {
    open();
    FakeTutorial& tutorial = *t->host.tutorial;
    t->swap({{0, 3}, {1, 3}});
    t->rest();
    EXPECT_EQ(std::pair(tutorial.shows, tutorial.hides), std::pair(1, 0));

    // Set before the move, because the button is passed on when the tutorial is asked again. The
    // first swap added no hide; this one adds one hide and one show.
    tutorial.freeButton = 2;
    t->swap(MOVE);
    t->rest();
    EXPECT_EQ(std::pair(tutorial.shows, tutorial.hides), std::pair(2, 1));
    EXPECT_EQ(t->find<ButtonBoost>("ButtonBoost").freeBoosterButton(), 2);
}

// The refused stone brings up the stop sign but leaves the blackout in place, so the hammer stays
// in hand and the next tap can use it. The charge is made when the box is hit, not when the hammer
// is picked up.
TEST_F(Board, TheHammerRefusesAStoneAndIsChargedOnceForABox) {
    open("moveLimit = 9", "1 1 2 1 3/3 4 1 5 2/2 5 3 # B1");
    t->tapBooster(BOOSTER_HAMMER);
    t->tapCell({3, 2});
    t->run(200);
    EXPECT_GT(t->find("stop").alpha(), 0.9);
    EXPECT_EQ(t->find("BoostBlackout").alpha(), 1);
    EXPECT_EQ(charged, 0);

    t->tapCell({4, 2});
    t->rest();
    EXPECT_FALSE(t->play().board().gem({4, 2})->isBox());
    EXPECT_EQ(t->find("BoostBlackout").alpha(), 0);
    EXPECT_EQ(charged, 1);
}

// The click arrives while the swap is still being played, when the level cannot take a booster, so
// the player must not pay for it.
TEST_F(Board, ABoosterThatComesTooLateIsNotCharged) {
    open();
    t->swap(MOVE);
    t->root.broadcast(TutorialClickBoosterButton{2});
    EXPECT_EQ(charged, 0);
}

// The hammer is picked up and not used before the two seconds are over. The end of the level has
// to close the booster once and lift the blackout, without a charge.
TEST_F(Board, ATimeOutPutsBackTheBoosterInHand) {
    open("timeLimit = 2");
    int closes = 0;
    t->root.on<ButtonBoostClose>([&] { ++closes; });
    t->tapBooster(BOOSTER_HAMMER);
    t->run(3000);
    EXPECT_EQ(t->results.size(), 1U);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(t->find("BoostBlackout").alpha(), 0);
}

TEST_F(Board, AnUndoRefillsTheBossesBarAndDropsTheScoreButKeepsTheStar) {
    open("gameMode = 9/moveLimit = 9/bossLife = 20",
         "3 4 @:1 5 2/1 1 2 4 3/X X X 5 4/X X X 3 2/boss = 1000 0");
    const auto life = [this] { return t->find<Quad>("life").size().width; };
    const double full = life();
    t->swap({{2, 0}, {2, 1}});
    t->rest();
    // Gives the bar time to shrink after the play has come to rest, so that a width is not read in
    // the middle of its movement.
    t->run(1000);
    ASSERT_LT(life(), full);
    ASSERT_TRUE(t->find("star0").visible());
    t->tapBooster(BOOSTER_UNDO);
    t->rest();
    // The score and the life go back with the move, but a star once shown stays.
    EXPECT_EQ(text("score"), "0");
    EXPECT_TRUE(t->find("star0").visible());
    EXPECT_EQ(life(), full);
}

TEST_F(Board, IceOnTheTopRowShowsItsPoints) {
    // The second piece of ice lies away from the match and keeps the goal open at 1 of 2, so the
    // level goes on while the points are looked at.
    open("gameMode = 1/moveLimit = 9", "1 1 2 1 3/3 4 1 5 2/[floor]/1 . . . ./. . . . 1");
    t->swap(MOVE);
    t->run(200);
    const auto scores = t->find("FloatingScores").children();
    EXPECT_EQ(std::ranges::count_if(scores, [](auto& score) { return score->children().size() == 4; }), 1);
    EXPECT_EQ(text("target"), "1 / 2");
}

TEST_F(Board, ThePointsOfARowOfIceKeepClearOfEachOtherAndOfTheGems) {
    open("gameMode = 1/moveLimit = 9", "1 1 2 1 3/3 4 1 5 2/[floor]/1 1 1 1 ./. . . . .");
    t->swap(MOVE);
    t->run(200);
    const auto& scores = t->find("FloatingScores").children();
    // Makes sure that there is a crowd to compare, since a short list would pass without showing
    // anything.
    ASSERT_GE(scores.size(), 7U);
    expectApart(scores);
}

/// A blast scores many cells at once, and a cell's points may come a moment after its neighbour's.
TEST_F(Board, PointsThatLandTogetherAreStackedSoThatEachReads) {
    open();
    auto& scores = t->find<FloatingScores>("FloatingScores");
    // The places differ by at most a tenth of a cell, so drawn where they are asked for, the
    // scores would cover each other. They come 50 ms apart, and the four must still be there
    // together at the end.
    for (const auto& [points, x, y] :
         {std::tuple{1000, 2.0, 1.0}, {20, 2.0, 1.1}, {270, 2.1, 0.9}, {20, 2.0, 1.0}}) {
        scores.hear({static_cast<double>(points), rules::event::FloatingScore{x, y, 1}});
        t->run(50);
    }
    const auto& shown = scores.children();
    ASSERT_EQ(shown.size(), 4U);
    expectApart(shown);
}

/// Inside its frame a hole shows walls that go down, lit below and in shadow above, not one flat colour.
TEST_F(Board, AHoleThatTheBoardClosesRoundReadsAsAShaft) {
    open("moveLimit = 9", "1 2 3 1 2/3 1 . 3 1/2 3 1 2 3");
    const Bitmap shot = t->shoot();
    // Adds up red, green and blue, so the differences asked for below are on a scale from 0 to
    // 765.
    const auto lightness = [&](Point cells) {
        const Point pixel = near({2, 1}, cells);
        const auto rgba = shot.pixel(toInt(pixel.x), toInt(pixel.y));
        return rgba[0] + rgba[1] + rgba[2];
    };
    // Positive is downwards. The lower wall must be clearly brighter than both the middle and the
    // upper wall.
    const int below = lightness({0, 0.3});
    const int middle = lightness({0, 0});
    const int above = lightness({0, -0.3});
    EXPECT_GT(below, middle + 120);
    EXPECT_GT(below, above + 90);
}

/// The goal of lava shows the kind that the board holds the more of, that of totems the material that most of
/// the level's totems are made of, and a guardian's goal that very guardian, of its kind and in its
/// colouring.
TEST_F(Board, TheGoalShowsTheBoardsOwnKind) {
    const struct {
        std::string record;
        std::string board;
        std::string shown;
        std::vector<std::string> hidden;
    } cases[] = {
        {"gameMode = 4", "1 2 3 1 2/3 1 2 3 1/LA LA LB 2 3", "level_mode_icon4_fast", {"level_mode_icon4"}},
        {"gameMode = 4", "1 2 3 1 2/3 1 2 3 1/LB LB LA 2 3", "level_mode_icon4", {"level_mode_icon4_fast"}},
        {"gameMode = 7",
         "1 2 3 1 2/3 1 2 3 1/T1 2 T3 1 T1",
         "level_mode_icon7_1",
         {"level_mode_icon7_2", "level_mode_icon7_3"}},
        {"gameMode = 7", "1 2 3 1 2/3 T3 2 3 1/T3 2 T2 1 3", "level_mode_icon7_3", {"level_mode_icon7_2"}},
        {"gameMode = 9/bossLife = 10",
         "1 2 X X 3/3 1 X X 2/2 3 1 2 1/boss = 1002 2",
         "level_mode_icon9_2_2",
         {"level_mode_icon9_2_0"}},
        {"gameMode = 9/bossLife = 10",
         "1 2 X X 3/3 1 X X 2/2 3 1 2 1/boss = 1001 3",
         "level_mode_icon9_1_3",
         {"level_mode_icon9_0_3"}},
    };
    // The pictures in hidden are near relatives of the right one. For the boss 1002 2 the icon is
    // 9_2_2 and the one ruled out is 9_2_0, which differs in colouring alone; for 1001 3 it is the
    // kind that differs.
    for (const auto& [record, board, shown, hidden] : cases) {
        open(record + "/moveLimit = 9", board);
        EXPECT_TRUE(showsPicture(t->root, t->images.getTexture(shown))) << board;
        for (const std::string& other : hidden) {
            EXPECT_FALSE(showsPicture(t->root, t->images.getTexture(other))) << board << " " << other;
        }
    }
}

// The bomb stands in the bottom corner, away from the match, and its count of 1 ends with this
// move. Eight moves are left, so the loss can be put down to the bomb.
TEST_F(Board, ABombsExplosionIsGoneAfterAContinue) {
    open("moveLimit = 9/bombsEnabled = 1/bombsStartTime = 1", "1 1 2 1 3/3 4 1 5 2/2 5 3 4 5/4 3 2 5 !:1");
    t->swap(MOVE);
    t->rest();
    ASSERT_EQ(t->results.at(0).loss()->reason, rules::LossReason::BombExploded);
    // The continue comes from the application after the loss has been reported. The effects get
    // another 500 ms to finish before the layer has to be empty and the picture has to agree with
    // the board again.
    t->root.broadcast(ApplicationApplyBooster{BOOSTER_CONTINUE_MOVES});
    t->rest();
    t->run(500);
    EXPECT_TRUE(t->find("EffectLayer").children().empty());
    EXPECT_TRUE(pictureMatchesBoard(*t));
}

TEST_F(Board, TheScoreBarIsEmptyUntilThePointsComeIn) {
    open("moveLimit = 9", "1 1 2 1 3/3 4 1 5 2");
    EXPECT_FALSE(t->find("fill").visible());
    t->swap(MOVE);
    t->rest();
    EXPECT_TRUE(t->find("fill").visible());
}

TEST(ScoreBar, StarsOfCloseThresholdsShrinkOrMoveApartButStayInOrderOnTheBar) {
    constexpr double STAR = 100;
    // The first set has gaps of 160 and 135, enough for stars 100 wide. The others crowd two or
    // three stars together, at the right end, at the left end or over a few units.
    const std::array<double, 3> cases[] = {
        {125, 285, 420}, {345, 400, 420}, {36, 37, 420}, {400, 410, 420}, {36, 40, 44}};
    for (const auto& places : cases) {
        const auto marks = ScoreBar::starMarks(places);
        for (std::size_t one = 0; one < marks.size(); ++one) {
            SCOPED_TRACE(fmt::format("star {} at {}, {}, {}", one, places[0], places[1], places[2]));
            EXPECT_GE(marks[one].x, 36);
            EXPECT_GE(marks[one].scale, 0.6);
            EXPECT_LE(marks[one].scale, 1);
            for (std::size_t other = one + 1; other < marks.size(); ++other) {
                // Two neighbours need half of each width between them: 100 at full size, 60 when
                // both have shrunk to 0.6. The last set, 36, 40 and 44, therefore has to spread to
                // the right, as 36 is the smallest place allowed.
                EXPECT_GE(marks[other].x - marks[one].x, (marks[one].scale + marks[other].scale) * STAR / 2);
            }
        }
    }
    // Stars with enough room must be left exactly where their thresholds are, at full size.
    const auto apart = ScoreBar::starMarks(cases[0]);
    for (std::size_t one = 0; one < apart.size(); ++one) {
        EXPECT_EQ(apart[one].x, cases[0][one]);
        EXPECT_EQ(apart[one].scale, 1);
    }
}

TEST(HeaderTexts, ShowWhatIsLeftAndNeverOvershoot) {
    Log log;
    const Local local("<strings/>", {"ru"}, log);
    // Seconds are rounded down: 65.4 seconds read 1:05, and the 900 ms left in the next line read
    // 0:00.
    EXPECT_EQ(limitText({LevelType::Times, 0, 65'400}), "1:05");
    EXPECT_EQ(limitText({LevelType::Times, 100, 1000}), "0:00");
    EXPECT_EQ(goalText(local, {GameMode::Score}, 1200), "1200");
    // The narrow no-break space sets off the thousands from five digits on, so 1200 above stays in
    // one piece.
    EXPECT_EQ(goalText(local, {GameMode::Score}, 12000), "12\u202F000");
    // Counters can run past their goal. Ice then stops at 10 of 10, and lava, which shows what is
    // left, stops at 0 instead of -2.
    EXPECT_EQ(goalText(local, {GameMode::Ice, 12, 10}, 0), "10 / 10");
    EXPECT_EQ(goalText(local, {GameMode::Lava, 3, 10}, 0), "7");
    EXPECT_EQ(goalText(local, {GameMode::Lava, 12, 10}, 0), "0");
    // A life of 100 less 60.5 of help is 39.5, shown as 40.
    EXPECT_EQ(goalText(local, {.mode = GameMode::Boss, .bossLifeMax = 100, .bossHelp = 60.5}, 0), "40 / 100");
}

TEST(CommentLayer, TheLongestWordsStayOnTheScreenAsTheySwell) {
    for (const char* language : {"en", "ru"}) {
        TestLevel t({levelText("moveLimit = 9", {})}, {.language = language});
        auto& comments = t.root.add<CommentLayer>(t.kit);
        comments.hear(event::Shuffled{});
        double widest = 0;
        // Steps frame by frame until the comment has removed itself, so the widest moment is
        // caught wherever it falls in its life.
        for (; !comments.children().empty(); comments.update({.step = rules::Play::FRAME})) {
            const Node& comment = *comments.children().front();
            const auto& words = dynamic_cast<const TextField&>(*comment.children().back());
            // The bounds do not include the scale of the text or of the comment around it, so both
            // are multiplied in.
            widest = std::max(widest, words.textBounds().width * words.scaleX() * comment.scaleX());
        }
        // The lower bound shows that the words were really measured and have swelled, the upper
        // one that they fit on the screen.
        EXPECT_GT(widest, DESIGN_WIDTH / 2) << language;
        EXPECT_LT(widest, DESIGN_WIDTH) << language;
    }
}

TEST(ScreenShake, AStrongerShakeRaisesARunningOneButDoesNotProlongIt) {
    CosmeticRandom random(1);
    ScreenShake shake(random);
    // Lets time pass and returns how far the board is from its place. The direction is random, so
    // the tests look at the length alone.
    const auto after = [&](double time) {
        shake.update(time);
        return std::hypot(shake.offset().x, shake.offset().y);
    };
    shake.createJitter(1, 400);
    EXPECT_DOUBLE_EQ(after(100), 6);
    // Strength 2.5 turns the 6 into 15 at once. The end stays at the 400 ms of the first shake:
    // 100 + 250 is still within it, and another 50 brings the board back, although the second
    // asked for 600.
    shake.createJitter(2.5, 600);
    EXPECT_DOUBLE_EQ(after(250), 15);
    EXPECT_EQ(after(50), 0);

    // A shake that begins during a scroll leaves the board in its place until the field is still.
    shake.createJitter();
    shake.update(100, true);
    EXPECT_EQ(shake.offset(), Point{});

    // A scroll holds the board where the shake has put it, and the shake ends once the field is still.
    EXPECT_DOUBLE_EQ(after(100), 6);
    const Point held = shake.offset();
    shake.update(500, true);
    shake.createJitter(2, 600);
    shake.update(100, true);
    EXPECT_EQ(shake.offset(), held);
    EXPECT_EQ(after(16), 0);
}

} // namespace
} // namespace lumora::test
