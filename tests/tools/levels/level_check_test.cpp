/*
 * Feeds small level texts through parseLevel and checkLevel and compares the reported faults with
 * the expected ones. One table holds levels that must be refused, the other near misses that must
 * pass, and several entries of the second differ from one in the first by a single detail. The
 * last test checks a whole set, where faults arise between levels.
 */
#include "check/level_check.hpp"

#include <gmock/gmock.h>

namespace lumora::level_tool {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

// Comes first in each text, so a case can add record fields of its own before its [board]. The
// case with score = [5, 5, 9] relies on the later line replacing this one, whose thresholds do
// rise.
const std::string RECORD = "moveLimit = 10\nscore = [1, 2, 3]\n";
// Begins with a line break so that it can follow a field such as "gameMode = 1", and ends with one
// so that another section or a line such as "upward = 1" can follow.
const std::string BOARD = "\n[board]\no o o o\no o o o\no o o o\no o o o\n";

// Puts one totem in row 0 and the other in row rowsBetweenTotems + 1, counted from zero, with two
// plain rows below. An argument of 14 puts the second in row 15, which is refused; 13 puts it in
// row 14, which passes.
std::string tallBoard(int rowsBetweenTotems) {
    std::string text = "gameMode = 7\n[board]\no T1 o\n";
    for (int row = 0; row < rowsBetweenTotems; ++row) {
        text += "o o o\n";
    }
    return text + "o T1 o\no o o\no o o\n";
}

Faults faultsOf(const std::string& text) {
    return checkLevel(LevelId{1}, parseLevel(RECORD + text));
}

TEST(LevelCheck, RefusesEachKindOfFault) {
    // Each level text stands beside a part of the message it must cause. Cells are given as
    // column,row from zero, so the C1 in the second row of ". . . C1" is 3,1. In the board whose
    // second row is B1 B1 B1, the two rows of three below it are cut off from new gems: 6 cells,
    // the first of them 0,2. In the water case the two halves touch only at a corner, between 2,0
    // and 3,1, and that does not carry the water over.
    const std::pair<std::string, const char*> cases[] = {
        {"[board]\n# # #\no o o\no o o", "the cell 1,1 never fills"},
        {"[board]\no o o\no o o\nspawners = 0", "the cell 2,0 never fills"},
        {"gameMode = 1\n[board]\no o o .\n[floor]\n1 . . 1", "the floor at 3,0 lies on a hole"},
        {"gameMode = 1\n[board]\no o o #\n[floor]\n1 . . 1",
         "the floor at 3,0 lies on a hole or a fixed stone"},
        {"gameMode = 1" + BOARD + "[floor]\n1\n[elements]\n41 0 0", "the cell 0,0 has two floors"},
        {"gameMode = 3\n[board]\no C1 C1 o\n[elements]\n254 1 0", "code 210 at 1,0 is overwritten"},
        {"gameMode = 1" + BOARD, "its goal is missing"},
        {"gameMode = 10\n[board]\no o o\n[floor]\n~ ~ ~", "met at the start"},
        {"gameMode = 9\nbossLife = 5" + BOARD, "its boss is missing"},
        {"gameMode = 9\nbossType = 0\n[board]\no o o .\n. . . X\nboss = 1000 0", "nothing can hit its boss"},
        {"gameMode = 3\n[board]\no o o .\n. . . C1", "nothing can hit the goal at 3,1"},
        {"gameMode = 5\ntagsCount = 2\n[board]\no @ o", "more tags than ever appear"},
        {"gameMode = 6\ncolorTypesCount = [0, 0, 0, 0, 0, 9, 0, 0]" + BOARD,
         "colour 5, which is not in play"},
        {"gameMode = 2\nfallingCount = [1]\n[board]\no o o\no # o", "a column's exit is closed"},
        {"gameMode = 2\nfallingCount = [1]" + BOARD + "upward = 1", "cannot have upward gravity"},
        {"blackBombsEnabled = 1" + BOARD + "upward = 1", "cannot have upward gravity"},
        {"gameMode = 7\n[board]\no T1 3", "code 254 at 2,0 cannot scroll"},
        {tallBoard(2) + "platform = 0,1 2,1", "code 512 at 0,1 cannot scroll"},
        {tallBoard(14), "the totems of row 15 are too far"},
        {BOARD + "platform = 0,0 3,0 3,1 1,1 1,0", "a platform's loop is broken"},
        {BOARD + "[elements]\n513 0 0 1 0", "a platform's loop is broken"},
        {"gameMode = 10\n[board]\no o o . . .\n. . . o o o\n[floor]\n~", "water cannot reach 3,1"},
        {BOARD + "[blockers]\nA1", "code 120 at 0,0 lacks the record's field"},
        {"[board]\no ! o", "code 230 at 1,0 lacks the record's field"},
        {"bombsDropRatio = 0.1" + BOARD, "the bombs that it drops or plants are not enabled"},
        {"guardAttackTypes = [6, 9]" + BOARD, "the bombs that it drops or plants are not enabled"},
        {"blackBombsDropRatio = 0.1" + BOARD, "the black bombs that it drops are not enabled"},
        {"[board]\no X o\nboss = 1000 0", "code 1000 at 1,0 lacks the record's field"},
        {"bossType = 0\n[board]\no X o\nboss = 1003 0", "the boss is of a kind"},
        {"score = [5, 5, 9]" + BOARD, "its thresholds do not rise"},
        {"gameMode = 1\n[board]\no 2 o\n[elements]\n40 1 0", "code 40 erases the colour pinned at 1,0"},
        {BOARD + "[tutorial_1]\nlit = 0,0-3,3\nhelp = 0,0 1,0",
         "tutorial_1 does not always light a legal swap"},
        {"[board]\n1 1 2 1\n[tutorial_1]\nlit = 0,0-2,0\nhelp = 2,0 3,0", "does not always light"},
        {"boostersFieldCount = 1" + BOARD + "[tutorialBoosterButton1_0]", "has no button on the bar"},
        {"[board]\no o o\nB1 B1 B1\no o o\no o o", "6 cells, such as 0,2, get no new gem until an obstacle"},
        {"useBlockersA = true" + BOARD + "[blockers]\n. . . .\nA1 A1 . .\n. . A1 A1",
         "get no new gem until an obstacle breaks"},
        {"gameMode = 3\n[board]\no o . o\nC1 C1 . H1\no o o o", "such as 0,2, get no new gem"},
    };
    for (const auto& [text, fault] : cases) {
        // Other faults may be reported beside the expected one, since many of these boards are too
        // small to be sound in every respect. The text is printed on failure to tell the cases
        // apart.
        EXPECT_THAT(faultsOf(text), Contains(HasSubstr(fault))) << text;
    }
}

TEST(LevelCheck, PassesWhatOnlyLooksFaulty) {
    // The single # leaves open columns on both sides, and the row of B1 has a gap in the middle,
    // so the cells below still get gems. In the tutorial, swapping 2,0 with 3,0 turns 1 1 2 1 into
    // 1 1 1 2, and here both cells are lit; the refused version lights only up to 2,0.
    const std::string cases[] = {
        "[board]\no # o\no o o\no o o",
        "[board]\no o o\nB1 o B1\no o o\no o o",
        "[board]\no o o\nS1 S1 S1\no o o",
        "gameMode = 10\n[board]\no o o . o\no o o . o\no o o . o\n[floor]\n~",
        tallBoard(13),
        "[board]\n1 1 2 1\n[tutorial_1]\nlit = 0,0-3,0\nhelp = 2,0 3,0",
    };
    for (const std::string& text : cases) {
        // Stricter than the test above: not one fault of any kind may be reported.
        EXPECT_THAT(faultsOf(text), IsEmpty()) << text;
    }
}

TEST(LevelCheck, FindsAMissingLevelAndAMirroredOne) {
    LevelSet levels;
    levels.add(LevelId{1}, RECORD + "[board]\no o o .\no o o o\no o o B1");
    // Without its empty left column, this board is that of level 1 read from right to left: ". o o
    // o" becomes "o o o ." and "B1 o o o" becomes "o o o B1". The comparison has to see through
    // both the shift and the mirroring.
    levels.add(LevelId{3}, RECORD + "[board]\n. . o o o\n. o o o o\n. B1 o o o");

    EXPECT_THAT(checkSet(levels), testing::ElementsAre("level 2: its file is missing",
                                                       "level 3: it repeats the layout of level 1"));
}

} // namespace
} // namespace lumora::level_tool
