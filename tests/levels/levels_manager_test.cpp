/*
 * Runs LevelsManager on a set of five tiny levels together with a test save, so that every answer
 * can be worked out by hand. The tests cover lookups with out-of-range ids, progress through the
 * scores, booster lists and the merging of overrides, whose complaints are gathered from the log.
 * The last test builds a second manager on the shipped levels to check the lessons.
 */
#include "levels/levels_manager.hpp"
#include "support/paths.hpp"
#include "support/test_save.hpp"

#include <gmock/gmock.h>

namespace lumora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Level 2 is timed, level 3 has no limit at all, and level 4 is in boss mode. Level 2 has a
// bossType too, but not the mode. The bonus version 120 is what bonus overrides are measured
// against.
LevelSet smallSet() {
    LevelSet set;
    set.add(LevelId{1}, "moveLimit = 7\nscore = [1, 2, 3]\nboostersStartCount = 2\nboostersFieldCount = 0");
    set.add(LevelId{2}, "timeLimit = 60\nbossType = 0");
    set.add(LevelId{3}, "bombsEnabled = 1\n[board]\no");
    set.add(LevelId{4}, "moveLimit = 30\ngameMode = 9\nbossType = 0\nbombsEnabled = 2");
    set.add(LevelId{-1}, "moveLimit = 50");
    set.setBonusVersion(120);
    return set;
}

class Catalogue : public testing::Test {
protected:
    Catalogue() {
        player.ports.levels.connect(levels);
        player.log.written.connect(lifetime,
                                   [this](auto, const std::string& line) { logged.push_back(line); });
    }

    // Storing the text is only the first half; the manager takes it in when updateLevelsData is
    // called.
    void merge(int version, std::string_view main, std::string_view bonus = "") {
        player->levelOverrides.setLevelsData(
            fmt::format(R"(<data version="{}"><levels>{}</levels><levels type="bonus">{}</levels></data>)",
                        version, main, bonus));
        levels.updateLevelsData();
    }

    test::VirtualTime time;
    test::TestSave player{time};
    LevelsManager levels{smallSet(), player->scores, player->config, player->levelOverrides, player.log};
    std::vector<std::string> logged;
    // Declared after logged and so destroyed before it, since the connected handler writes to that
    // list.
    Lifetime lifetime;
};

TEST_F(Catalogue, AnswersForAnyIdAndGivesEveryLevelALimit) {
    levels.setLevel(LevelId{0});
    EXPECT_EQ(levels.level(), FIRST_LEVEL);
    levels.setLevel(LevelId{2});
    EXPECT_EQ(levels.levelType(), LevelType::Times);
    EXPECT_EQ(levels.levelData(LevelId{3}).moveLimit, 1);
    EXPECT_EQ(levels.layout(LevelId{3}).elements.front().code, layout_code::GEM);

    // One past the last main level is accepted as the current level, with an empty layout and a
    // limit of 1. The last selected level is cut to 4 instead, and that leaves the current level
    // at 5, as the stats show.
    levels.setLevel(LevelId{5});
    EXPECT_EQ(levels.level(), LevelId{5});
    EXPECT_EQ(levels.levelData(), LevelData{.moveLimit = 1});
    EXPECT_THAT(levels.layout().elements, IsEmpty());
    levels.setLastSelectedLevel(LevelId{500});
    EXPECT_EQ(levels.lastSelectedLevel(), LevelId{4});

    levels.setStats({.movesMade = 3});
    EXPECT_EQ(levels.stats(LevelId{5})->movesMade, 3);
    EXPECT_EQ(levels.stats(LevelId{1}), nullptr);
}

TEST_F(Catalogue, FindsProgressAndTheNextLevelOfAKind) {
    EXPECT_EQ(levels.lastCompletedLevel(), LevelId{0});
    player->scores.setScore(LevelId{1}, 10);
    EXPECT_EQ(levels.getNewNextLevel(), LevelId{2});
    EXPECT_EQ(levels.getNewNextLevel(LevelKind::Times), LevelId{2});
    EXPECT_EQ(levels.getNewNextLevel(LevelKind::Bombs), LevelId{3});
    // Level 2 comes first but is timed, so the search for a level with moves passes over it.
    EXPECT_EQ(levels.nextMovesLevel(), LevelId{3});
    EXPECT_EQ(levels.nextBossLevel(), LevelId{4});

    player->scores.setScore(LevelId{3}, 10);
    player->scores.setScore(LevelId{4}, 10);
    levels.setLevel(LevelId{3});
    player->scores.setLevel(LevelId{-1});
    // Levels 3 and 4 have scores, but the gap at level 2 ends the count at 1.
    EXPECT_EQ(levels.lastCompletedLevel(), LevelId{1});
    EXPECT_EQ(player->scores.level(), LevelId{-1});
    // With nothing left to find, the searches answer with ids past the set: 5 follows the last
    // level, and 24 lies twenty past the boss on level 4. Afterwards the scores stand at the
    // manager's level 3 and no longer at -1.
    EXPECT_EQ(levels.nextMovesLevel(), LevelId{5});
    EXPECT_EQ(levels.nextBossLevel(), LevelId{24});
    EXPECT_EQ(player->scores.level(), LevelId{3});
}

TEST_F(Catalogue, CutsTheBoosterListsAndTradesUndoForBombMoves) {
    EXPECT_THAT(levels.boostersStart(LevelId{1}),
                ElementsAre(BOOSTER_START_HORIZONTAL, BOOSTER_START_VERTICAL));
    EXPECT_THAT(levels.boosters(LevelId{1}), IsEmpty());
    ASSERT_THAT(player->config->boostersTypesPerLevelInLevel.boosters(0, 0),
                ElementsAre(BOOSTER_HAMMER, BOOSTER_UNDO, BOOSTER_DIAMOND, BOOSTER_GONG));
    EXPECT_THAT(levels.boosters(LevelId{3}),
                ElementsAre(ProductId{7}, ProductId{3}, ProductId{5}, ProductId{6}));
    EXPECT_THAT(levels.boosters(LevelId{4}),
                ElementsAre(ProductId{7}, ProductId{13}, ProductId{5}, ProductId{3}));
}

TEST_F(Catalogue, MergesOverridesThatAreNewerThanTheShippedLevels) {
    // The bonus list has its own numbering, so its level 1 is LevelId -1. Version 100 is below the
    // bonus version 120, so only the main part is taken.
    merge(100, R"(<level id="1" moveLimit="30" colors="[3,9]"/>)", R"(<level id="1" moveLimit="5"/>)");
    EXPECT_EQ(levels.levelData(LevelId{1}).moveLimit, 30);
    EXPECT_EQ(levels.levelData(LevelId{-1}).moveLimit, 50);

    // Merges add up: level 1 gains bombsStartTime but keeps the colours from the previous merge
    // and the shipped scores.
    merge(121, R"(<level id="1" bombsStartTime="-2"/>)", R"(<level id="1" moveLimit="5"/>)");
    EXPECT_EQ(levels.levelData(LevelId{-1}).moveLimit, 5);
    EXPECT_EQ(levels.levelData(LevelId{1}).bombsStartTime, -2);
    EXPECT_EQ(levels.levelData(LevelId{1}).colors, (ProgressCurve{3, 9}));
    EXPECT_THAT(levels.scoreThresholds(LevelId{1}), ElementsAre(1, 2, 3));
    EXPECT_THAT(logged, IsEmpty());
}

TEST_F(Catalogue, SkipsWhatTheRulesCouldNotPlayAndSaysSo) {
    const char* const fields[] = {
        R"(score="[1,2]")",
        R"(score="[0,0,0]")",
        R"(score="5")",
        R"(gameMode="8")",
        R"(gameMode="1.5")",
        R"(colors="[]")",
        R"(colors="[[4]]")",
        R"(colorsArray="[1,9]")",
        R"(colorsArray="[2,2,2]")",
        R"(timeLimit="1e300")",
        R"(episode="6")",
        R"(useBlockersA="1")",
        R"(guardAttackTypes="[-1]")",
        R"(fallingCount="[1,1,1,1]")",
        R"(boostersFieldCount="-1")",
    };
    LevelData expected = levels.levelData(LevelId{1});
    // The version rises each round so that every merge counts as new. The valid tagsCount proves
    // that one bad field does not cost the level its other fields, and comparing the whole
    // LevelData shows that the bad value left no trace.
    for (int version = 1; const char* field : fields) {
        logged.clear();
        merge(version, fmt::format(R"(<level id="1" {} tagsCount="{}"/><level id="9"/>)", field, version));
        expected.tagsCount = version++;
        EXPECT_EQ(levels.levelData(LevelId{1}), expected) << field;
        // One line for the refused field and one for level 9, which the set does not have.
        EXPECT_EQ(logged.size(), 2U) << field;
    }
}

TEST_F(Catalogue, TheShippedLessonsHaveTheirTextsAndTeachTheBoostersOnTheirButtons) {
    const LevelsManager shipped(LevelSet::load(test::sourceDir() / "data/levels"), player->scores,
                                player->config, player->levelOverrides, player.log);
    test::TestSave russian{time, {.language = "ru"}};
    std::vector<ProductId> taught;
    for (LevelId id = FIRST_LEVEL; id <= LevelId{shipped.levelsTotal()}; ++id) {
        for (const TutorialStep& step : shipped.layout(id).tutorial) {
            const std::string& textId = step.panels.at(0).textId;
            // The lookup has to give something other than the id itself, and the Russian text has
            // to differ from that of the default save.
            EXPECT_NE(player.local.text(textId), textId);
            EXPECT_NE(player.local.text(textId), russian.local.text(textId));
            if (step.kind().starts_with("tutorialBoosterButton")) {
                // The last character of the kind is the button's index, a single digit, so it must
                // lie within the level's booster list or at() throws.
                taught.push_back(shipped.boosters(id).at(step.kind().back() - '0'));
            }
        }
    }
    EXPECT_THAT(taught, ElementsAre(BOOSTER_HAMMER, BOOSTER_UNDO, BOOSTER_DIAMOND, BOOSTER_GONG));
}

} // namespace
} // namespace lumora
