/*
 * Tests the automatic player from the inside out: the search over swaps, the weighing of a board,
 * whole series played through the level screen, and the rows of the report. The search is driven
 * by hand, with lambdas in place of a board, and each call of `process` answers with the next
 * action. The series tests let the level run frame by frame and read the copied report.
 */
#include "level/view/drawn_board.hpp"
#include "level/view/tester/board_dumps.hpp"
#include "level/view/tester/progress_reader.hpp"
#include "level/view/tester/run_report.hpp"
#include "levels/tester/ai.hpp"
#include "ui/options/options_events.hpp"

namespace lumora::test {
namespace {

using enum LevelProgress::Key;
using enum LevelProgress::Side;

void runToResult(TestLevel& t) {
    // An old result would end the loop at once. The cap on frames makes a stuck run fail in the
    // checks that follow instead of hanging.
    t.results.clear();
    t.level.show({});
    for (int frame = 0; frame < 20'000 && t.results.empty(); ++frame) {
        t.frame();
    }
}

TEST(Tester, TriesEverySwapAndPrefersAnyMoveToAFatalOne) {
    const std::array goals{0.0, 100.0, 2.0};
    std::size_t reads = 0;
    // Only swaps that end in row 0 and before column 4 are allowed, which leaves three, starting
    // at columns 0, 1 and 2.
    AI search(
        4, 1, [](const AIMove& move) { return move.endY == 0 && move.endX < 4; },
        [&](bool /*isStart*/) {
            LevelProgress progress;
            // `at` throws past the third value, so a read more than the search needs would fail
            // the test.
            progress.data(GLOBAL) = goals.at(reads++);
            return progress;
        });
    EXPECT_EQ(search.process(true, false).move->startX, 0);
    EXPECT_EQ(search.process(true, true).type, AIAction::STEP_BACK);
    EXPECT_EQ(search.process(true, false).move->startX, 1);
    // A first argument of false leads straight to the next swap, with no step back in between.
    EXPECT_EQ(search.process(false, false).move->startX, 2);
    EXPECT_EQ(search.process(true, false).type, AIAction::STEP_BACK);

    const AIAction chosen = search.process(true, false);
    EXPECT_EQ(chosen.type, AIAction::MAKE_MOVE);
    EXPECT_EQ(chosen.move->startX, 2);
    // A gain of 2 in GLOBAL weighs 5, as in the weighing test below, so the value 100 did not
    // decide the choice.
    EXPECT_EQ(chosen.move->weight, 5);
}

TEST(Tester, StopsWhenThereIsNothingToPlay) {
    AI search(
        9, 9, [](const AIMove&) { return false; }, [](bool) { return LevelProgress(); });
    EXPECT_EQ(search.process(true, false).type, AIAction::ERROR);
    EXPECT_EQ(search.process(true, false).type, AIAction::BREAK);
    EXPECT_EQ(AI(9, 9, {}, {}).process(true, false).type, AIAction::ERROR);
}

TEST(Tester, WeighsTheBoardByItsModeAndSpendsSpecialsForFree) {
    const auto [data, layout] =
        parseLevel(levelText("gameMode = 1/moveLimit = 9/bombsEnabled = 1/bombsStartTime = 8",
                             "B3 $ +:1 !:2/#+ S2 H1:3 1/[floor]/1 . 1 ./1 . . ."));
    const rules::Play play({FIRST_LEVEL, data, layout});
    LevelProgress board = calculateDetailedProgress(play, data, true);
    EXPECT_EQ(board.data(BOXES, OVER_OBJECT), 3);
    EXPECT_DOUBLE_EQ(board.matrix(BOXES, OVER_OBJECT), -0.5 * 1.5 * 6.5);
    EXPECT_EQ(board.data(SHIELDS, OVER_EMPTY), 2);
    EXPECT_EQ(board.data(STONES, OVER_EMPTY), 1);
    EXPECT_EQ(board.data(BOOSTER_PAIRS_CLASS2, OVER_OBJECT), 1);
    EXPECT_DOUBLE_EQ(board.data(BOMBS_COUNTER), std::pow(0.5, 1.75));

    LevelProgress later = board;
    later.data(BOOSTER_DIAMOND) = 0;
    later.data(GLOBAL) += 2;
    // Measured against the earlier board, the spent diamond costs nothing and only the 5 for
    // GLOBAL remains. The bare weights differ by 5 - 5.5 = -0.5, since there its 5.5 is lost.
    EXPECT_EQ(later.weight(board), 5);
    EXPECT_DOUBLE_EQ(later.weight() - board.weight(), 5 - 5.5);

    EXPECT_TRUE(
        traceGems(play.board()).starts_with("072 010 001 002 --- --- --- --- ---\n178 101 003 001 ---"));
}

TEST(Tester, PlaysASeriesInSilenceAndHandsOverItsReport) {
    for (const std::string pace : {"tester.fast=false", "tester.fast=true"}) {
        TestLevel t({levelText("moveLimit = 4")}, {.settings = {"tester.enabled=true", "tester.reports=true",
                                                                "tester.iterations=2", pace}});
        std::vector<bool> music;
        std::string clipboard;
        t.root.on<OptionsDialogMusicChangeState>(
            [&](const OptionsDialogMusicChangeState& change) { music.push_back(change.value); });
        t.tester.copied.connect(t.root.lifetime(), [&](const std::string& text) { clipboard = text; });

        runToResult(t);
        EXPECT_EQ(t.tester.iteration(), 1);
        EXPECT_GT(t.play().stats().movesMade, 4) << "trials count as well";
        EXPECT_EQ(t.host.tutorial->shows, 0);
        // A copy, because the second run overwrites the clipboard with the whole series: this row,
        // a line break and a second row without the level's number.
        const std::string firstRow = clipboard;
        EXPECT_TRUE(firstRow.starts_with("1\t1\t")) << firstRow;

        runToResult(t);
        EXPECT_EQ(t.tester.iteration(), 0);
        EXPECT_TRUE(clipboard.starts_with(firstRow + "\r\n\t2\t")) << clipboard;
        // The music goes off for each of the two runs and comes back once, after the last.
        EXPECT_EQ(music, (std::vector{false, false, true}));
    }
}

TEST(Tester, LeavesAScrollingFieldToThePlayer) {
    TestLevel t({levelText("gameMode = 7/moveLimit = 4", "1 1 2 1 3/3 4 1 5 T3")},
                {.settings = {"tester.enabled=true"}});
    t.start();
    t.run(1000);
    EXPECT_TRUE(t.level.takesSwap());
    // Trials count as moves too, so zero means that the tester did not even try a swap.
    EXPECT_EQ(t.play().stats().movesMade, 0);
}

TEST(Tester, ReportsARunAsARowWithDecimalCommas) {
    const std::array thresholds{1000, 2000, 4000};
    const StatsData won{.scoreBeforeBoosters = 2500, .progress = 1, .movesRemained = 3};
    // Stars are counted in fractions between thresholds: 2500 is 2 + 500 / 2000 = 2,25. Past the
    // last one, 6000 is 3 + 2000 / 4000 = 3,50.
    EXPECT_EQ(
        RunReport({rules::WinResult{.levelId = LevelId{7}, .score = 6000, .stats = won}}, thresholds).row(0),
        "7\t1\t1\t0\t0\t1,00\t2500\t2,25\t3\t\tочки после бустеров 6000 (3,50 звезд)");

    const StatsData lost{.scoreBeforeBoosters = 500, .progress = 0.75};
    // Below the first threshold, 500 / 1000 gives 0,50. The argument 1 makes this the second row,
    // which leaves out the level's number.
    EXPECT_EQ(RunReport({rules::LossResult{.levelId = LevelId{7}, .stats = lost}}, thresholds).row(1),
              "\t2\t0\t0\t1\t0,75\t500\t0,50\t0\t\tпричина проигрыша MOVES_END");
}

} // namespace
} // namespace lumora::test
