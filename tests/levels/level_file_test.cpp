/*
 * Feeds short level texts to parseLevel and compares the resulting fields, board elements and
 * tutorial steps with exact values, then checks the messages for malformed texts. The order of the
 * elements is part of what is compared, so a change to the order in which sections are turned into
 * elements shows up here.
 */
#include "levels/level_file.hpp"

#include <gmock/gmock.h>

namespace lumora {
namespace {

using namespace layout_code;
using testing::ElementsAre;
using Element = LayoutElement;

TEST(LevelFile, KeepsAnAbsentFieldApartFromZero) {
    const LevelData data = parseLevel(R"(
        gameMode = 10  // water
        timeLimit = 90
        score = [100, 550, 800]
        colors = [3.2, 4]
        balancerRatio = 0
        useBlockersB = true
    )")
                               .data;

    // Fields not named here must be absent, so a parser that filled in zeros would fail, while the
    // written balancerRatio = 0 has to come back as a curve holding 0.
    EXPECT_EQ(data, (LevelData{.gameMode = GameMode::Water,
                               .timeLimit = 90,
                               .score = {100, 550, 800},
                               .colors = ProgressCurve{3.2, 4},
                               .balancerRatio = ProgressCurve{0.0},
                               .useBlockersB = true}));
    EXPECT_EQ(data.levelType(), LevelType::Times);
}

TEST(LevelFile, PutsFloorsAndGravityBeneathTheGemsWhoseColoursTheyWouldErase) {
    const auto level = parseLevel(R"(
        [board]
        .  3
        B2 C3:4
        upward = 1
        [walls]
        .  .
        .  ^<
        [floor]
        .  2
        [blockers]
        skin = 1
        .    A5
        B1:0 .
        [elements]
        40 1 0
    )");

    // Gravity and floor come before the gem at 1,0 although their lines follow it in the text; the
    // raw [elements] entry stays last. A digit counts from 1, so B2 is BOX + 1 and C3:4 is CAGE +
    // 2 with colour 4. Column 0 has its spawner at row 1, below the empty cell. A5 takes the
    // section's skin 1, while B1:0 brings its own 0.
    EXPECT_THAT(level.layout.elements,
                ElementsAre(Element{GRAVITY_UP, 1, 0}, Element{ICE + 1, 1, 0}, Element{GEM, 1, 0, 3},
                            Element{BOX + 1, 0, 1}, Element{CAGE + 2, 1, 1, 4}, Element{SPAWNER, 0, 1},
                            Element{SPAWNER, 1, 0}, Element{WALL_TOP, 1, 1}, Element{WALL_LEFT, 1, 1},
                            Element{BLOCKER_A + 4, 1, 0, 1}, Element{BLOCKER_B, 0, 1, 0},
                            Element{ICE, 1, 0}));
}

TEST(LevelFile, MeasuresTheBossAndClosesPlatforms) {
    const auto level = parseLevel(R"(
        [board]
        . X X X
        . X X X
        spawners = none
        boss = 1002 4
        platform = 0,5 2,5
        platform = 7,7 8,8
    )");

    // The X cells give the boss its corner 1,0 and its size of 3 by 2. The route 0,5 2,5 is filled
    // out to three cells, each naming the next and the last naming the first. The second
    // platform's codes start 16 higher, at 528.
    EXPECT_THAT(level.layout.elements,
                ElementsAre(Element{1002, 1, 0, 4, 3, 2}, Element{512, 0, 5, 0, 1, 1, 1, 5},
                            Element{513, 1, 5, 0, 1, 1, 2, 5}, Element{513, 2, 5, 0, 1, 1, 0, 5},
                            Element{528, 7, 7, 0, 1, 1, 8, 8}, Element{529, 8, 8, 0, 1, 1, 7, 7}));
}

TEST(LevelFile, ReadsTutorialStepsInOrder) {
    const auto steps = parseLevel(R"(
        [tutorialTargetsIce_0_autoNext]
        help = off
        text = 1 2 7 2.5
        [tutorial_autoNext]
        lit = 0,0-8,7 1,8-8,8
        help = 4,3 4,4
        animation = AnimTutorialSwapVertical 4,3
        text = 0 -1 9 2 lesson_hint
    )")
                           .layout.tutorial;

    ASSERT_EQ(steps.size(), 2U);
    EXPECT_EQ(steps[0].kind(), "tutorialTargetsIce");
    EXPECT_TRUE(steps[0].autoNext());
    EXPECT_TRUE(steps[0].helpDeactivate);
    // A text line without an id uses the step's own name as its text id; the second step names
    // lesson_hint instead.
    EXPECT_THAT(steps[0].panels, ElementsAre(TutorialPanel{"tutorialTargetsIce_0_autoNext", 1, 2, 7, 2.5}));
    EXPECT_FALSE(steps[1].autoNext());
    // The lit areas cover rows 0 to 7 and columns 1 to 8 of row 8, which leaves 0,8 as the one
    // dimmed cell of the 9 by 9 board.
    EXPECT_EQ(steps[1], (TutorialStep{.name = "tutorial_autoNext",
                                      .dimmed = {{0, 8}},
                                      .help = {{4, 3}, {4, 4}},
                                      .animations = {{"AnimTutorialSwapVertical", {4, 3}}},
                                      .panels = {{"lesson_hint", 0, -1, 9, 2}}}));
}

TEST(LevelFile, RefusesAMalformedFileWithItsNameAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"\nmoves = 5", "7.level:2: the field moves is unknown"},
        {"score = [1, 2]", "7.level:1: the field score has a list of the wrong length"},
        {"gameMode = 8", "7.level:1: the field gameMode has a value out of range"},
        {"colors = four", "7.level:1: \"four\" is not a number"},
        {"colors =", "7.level:1: a value is missing"},
        {"o o o", "7.level:1: \"o\" has no meaning here"},
        {"[bored]", "7.level:1: \"bored\" has no meaning here"},
        {"[board", "7.level:1: a section's heading"},
        {"[board]\n[board]", "7.level:2: the level has a section [board] already"},
        {"[board]\no o\n\no B4", "7.level:4: \"B4\" is not a symbol"},
        {"[board]\no o\no", "7.level:3: this row has 1 cells"},
        {"[board]\no o o o o o o o o o", "7.level:2: a grid has at most 9 columns"},
        {"[board]\nX X", "7.level:1: the board has a boss's cells"},
        {"[board]\nX . X\nboss = 1000 0", "7.level:3: the boss's cells are not one rectangle"},
        {"[board]\nplatform = 0,0 9,0", "7.level:2: \"9\" is not a whole number from 0 to 8"},
        {"[tutorial_1]\ntext = 1 2 3", "7.level:2: too few values"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { (void)parseLevel(text, "7.level"); },
                    testing::ThrowsMessage<LevelFileError>(testing::StartsWith(message)));
    }
}

} // namespace
} // namespace lumora
