/*
 * Loads the shipped levels from data/levels and compares totals, first appearances, limits,
 * scores, backgrounds and layout codes with exact numbers written here. The fixture's helpers pick
 * out the levels that pass a test or carry a named field, in the set's own order. The expected
 * lists depend on that order, with main levels before the bonus ones, whose ids are negative.
 * Changing one level can therefore call for new numbers in several tests.
 */
#include "levels/level_fields.hpp"
#include "levels/level_set.hpp"
#include "support/paths.hpp"

#include <gmock/gmock.h>

#include <cmath>
#include <ranges>
#include <set>

// The shipped levels were planned as a whole: how often each mode and feature comes, where it first appears,
// and how limits and scores grow from one band of twenty levels to the next. These tests hold them to the
// plan.
namespace lumora {
namespace {

using testing::ElementsAre;
using Ids = std::vector<LevelId>;

std::vector<int> numbers(const Ids& ids) {
    std::vector<int> numbers;
    std::ranges::transform(ids, std::back_inserter(numbers), &LevelId::value);
    return numbers;
}

class Census : public testing::Test {
protected:
    template <typename Test>
    Ids levelsWhere(Test test) const {
        Ids ids = levels.ids();
        std::erase_if(ids, [&](LevelId id) { return !test(levels.data(id)); });
        return ids;
    }

    // A level counts as soon as fieldsOf lists the name, whatever the value: the five levels with
    // a boostersFieldCount of 0 are among the ten counted below.
    Ids levelsWith(std::string_view field) const {
        return levelsWhere([&](const LevelData& data) {
            return std::ranges::count(fieldsOf(data), field, &NamedField::name) > 0;
        });
    }

    const LevelSet levels = LevelSet::load(test::sourceDir() / "data/levels");
};

// Takes a copy because it sorts. The two indices meet for an odd size and straddle the middle for
// an even one: {1, 2, 3, 10} gives (2 + 3) / 2.0 = 2.5. The list must hold at least one value, as
// size() - 1 wraps round at zero.
double median(std::vector<int> values) {
    std::ranges::sort(values);
    return (values[(values.size() - 1) / 2] + values[values.size() / 2]) / 2.0;
}

struct Band {
    /// Levels of the modes 0 to 10.
    std::array<int, 11> modes;
    /// The least, the median (cut to a whole number) and the most.
    std::array<int, 3> moves;
    // Least and greatest number in the levels' colour curves, taken over all points of each curve.
    std::array<double, 2> colors;
    std::array<int, 2> thirdThreshold;
};

// Counting rows from 0, row n covers levels 20n + 1 to 20n + 20, so the counts in a row add up to
// 20 and the seventeen rows make 340 levels. Mode 8 stays at 0 throughout, and mode 9, the boss,
// comes once in each row.
constexpr Band BANDS[] = {
    {{4, 10, 0, 2, 0, 0, 0, 2, 0, 1, 1}, {7, 29, 45}, {3.1, 5}, {800, 80000}},
    {{0, 4, 8, 4, 0, 0, 0, 2, 0, 1, 1}, {20, 28, 44}, {3, 5}, {9000, 120000}},
    {{0, 1, 4, 3, 0, 0, 7, 3, 0, 1, 1}, {18, 33, 47}, {3.8, 5}, {6000, 115000}},
    {{0, 2, 2, 2, 0, 8, 0, 4, 0, 1, 1}, {23, 35, 65}, {3.5, 5}, {11000, 100000}},
    {{1, 2, 2, 3, 0, 3, 3, 4, 0, 1, 1}, {25, 35, 55}, {3.3, 5}, {10000, 95000}},
    {{0, 0, 1, 1, 11, 1, 1, 3, 0, 1, 1}, {20, 35, 55}, {3, 5}, {15000, 100000}},
    {{0, 8, 0, 1, 3, 1, 2, 4, 0, 1, 0}, {19, 27, 55}, {3, 4.5}, {9500, 95000}},
    {{0, 1, 0, 2, 1, 0, 0, 3, 0, 1, 12}, {20, 37, 70}, {3, 5}, {30000, 100000}},
    {{0, 2, 2, 2, 7, 2, 1, 1, 0, 1, 2}, {20, 35, 65}, {3, 5}, {16000, 210000}},
    {{0, 3, 1, 2, 4, 2, 2, 2, 0, 1, 3}, {25, 39, 61}, {3, 5}, {22000, 215000}},
    {{0, 3, 1, 2, 2, 1, 1, 1, 0, 1, 8}, {22, 45, 68}, {3, 4}, {28000, 214000}},
    {{0, 4, 1, 3, 2, 1, 1, 1, 0, 1, 6}, {18, 40, 58}, {3.5, 5}, {15000, 180000}},
    {{0, 4, 1, 3, 2, 1, 0, 1, 0, 1, 7}, {22, 35, 60}, {3, 4.99}, {30000, 190000}},
    {{0, 3, 2, 3, 3, 1, 1, 1, 0, 1, 5}, {34, 42, 54}, {3, 4}, {20000, 195000}},
    {{0, 2, 3, 3, 2, 1, 1, 1, 0, 1, 6}, {20, 38, 50}, {3, 4.5}, {15000, 130000}},
    {{0, 4, 3, 4, 2, 1, 0, 1, 0, 1, 4}, {22, 39, 61}, {3, 6}, {20000, 205000}},
    {{0, 3, 4, 4, 1, 1, 0, 1, 0, 1, 5}, {22, 38, 48}, {3, 5}, {18000, 155000}},
};

TEST_F(Census, EachBandHasItsModesLimitsColoursAndScores) {
    ASSERT_EQ(levels.mainTotal(), 340);
    for (LevelId first = FIRST_LEVEL; const Band& band : BANDS) {
        SCOPED_TRACE(first);
        std::array<int, 11> modes{};
        std::vector<int> moves;
        std::set<double> colors;
        std::set<int> thirds;
        for (LevelId id = first; id < first + 20; ++id) {
            const LevelData& data = levels.data(id);
            ++modes[static_cast<int>(data.gameMode)];
            // A level without a move limit is left out of the three figures, so a band may gather
            // fewer than twenty numbers.
            if (data.moveLimit) {
                moves.push_back(*data.moveLimit);
            }
            colors.insert(data.colors->begin(), data.colors->end());
            thirds.insert(data.score[2]);
        }
        EXPECT_EQ(modes, band.modes);
        // The plan holds a whole median, so the measured one is cut before comparing: 35.5 would
        // count as 35.
        EXPECT_THAT(band.moves,
                    ElementsAre(std::ranges::min(moves), std::floor(median(moves)), std::ranges::max(moves)));
        EXPECT_THAT(band.colors, ElementsAre(*colors.begin(), *colors.rbegin()));
        EXPECT_THAT(band.thirdThreshold, ElementsAre(*thirds.begin(), *thirds.rbegin()));
        first += 20;
    }
}

TEST_F(Census, EachFeatureComesWhenAndAsOftenAsPlanned) {
    // Field, first level that has it, and number of levels that have it, bonus levels included. A
    // first level of -1 means that no main level has the field.
    const std::tuple<const char*, int, std::size_t> features[] = {
        {"colorsArray", 1, 170},       {"balancerRatio", 2, 86},     {"timeLimit", 11, 12},
        {"timesDropRatio", 11, 11},    {"guardAttackMoves", 19, 17}, {"bossType", 19, 34},
        {"bossLife", 20, 17},          {"fallingCount", 21, 36},     {"dummyDropRatio", 23, 13},
        {"useBlockersB", 24, 20},      {"colorTypesCount", 41, 22},  {"shieldsDropRatio", 52, 54},
        {"tagsCount", 61, 25},         {"shieldsDropTypes", 69, 36}, {"bombsEnabled", 121, 52},
        {"bombsStartTime", 121, 50},   {"bombsDropRatio", 122, 19},  {"bombsDropStartTime", 123, 6},
        {"blackBombsEnabled", 132, 2}, {"useBlockersA", 221, 94},    {"boostersFieldCount", 1, 10},
        {"levelChestOpen", -1, 11},
    };
    for (const auto& [field, first, count] : features) {
        const Ids ids = levelsWith(field);
        // Has to stop on a mismatch: the planned counts are all above zero, so past this line the
        // list surely has a front to read.
        ASSERT_EQ(ids.size(), count) << field;
        EXPECT_EQ(ids.front(), LevelId{first}) << field;
    }
    EXPECT_THAT(numbers(levelsWith("timeLimit")),
                ElementsAre(11, 16, 36, 45, 55, 78, 91, 99, 100, 115, 182, 189));
    EXPECT_THAT(numbers(levelsWhere([](const LevelData& data) { return data.randomSeed != 0; })),
                ElementsAre(1, 2, 3, 4, 5, 8, 13, 20, 21, 22, 41, 61, 121, 141, 165, 284, -12));
}

TEST_F(Census, ModesBeginWherePlannedAndEveryTwentiethLevelIsABoss) {
    std::map<GameMode, LevelId> first;
    for (LevelId id = FIRST_LEVEL; id <= LevelId{levels.mainTotal()}; ++id) {
        const LevelData& data = levels.data(id);
        // emplace leaves an existing entry alone and the ids rise, so each mode keeps the lowest
        // level that uses it.
        first.emplace(data.gameMode, id);
        // Both comparisons work in two directions: a boss on level 30 fails just as a missing one
        // on level 40 does. An absent guardAttackMoves is unequal to 3, so it passes everywhere
        // but on 19, 39 and so on.
        EXPECT_EQ(data.gameMode == GameMode::Boss, id.value() % 20 == 0) << id;
        EXPECT_EQ(data.guardAttackMoves == 3, id.value() % 20 == 19) << id;
    }
    // The order is that of the mode numbers, not of the levels: mode 0 begins at level 1, mode 1
    // at 5, mode 2 at 21. The ten numbers belong to modes 0 to 7, 9 and 10.
    EXPECT_THAT(numbers(Ids(std::views::values(first).begin(), std::views::values(first).end())),
                ElementsAre(1, 5, 21, 9, 101, 61, 41, 17, 20, 4));
    EXPECT_EQ(levels.bonusTotal(), 13);
    EXPECT_EQ(levels.bonusVersion(), 120);
}

TEST_F(Census, TimeLevelsAndBossesHaveTheirPlannedLimits) {
    const auto each = [&](std::string_view having, auto value) {
        std::vector<double> values;
        for (const LevelId id : levelsWith(having)) {
            values.push_back(value(levels.data(id)));
        }
        return values;
    };
    // Guard and boss levels can be timed, and then the time limit stands in their list: levels 99
    // and 100 both are, which puts 120 in fifth place in each of the two lists.
    const auto limit = [](const LevelData& data) {
        return data.moveLimit ? *data.moveLimit : *data.timeLimit;
    };

    EXPECT_THAT(each("timeLimit", limit), ElementsAre(105, 60, 75, 100, 90, 90, 90, 120, 120, 60, 60, 60));
    EXPECT_THAT(each("guardAttackMoves", limit),
                ElementsAre(35, 28, 47, 28, 120, 48, 35, 40, 26, 50, 44, 35, 35, 45, 39, 33, 22));
    EXPECT_THAT(each("bossLife", limit),
                ElementsAre(30, 35, 42, 50, 120, 48, 32, 40, 20, 35, 60, 35, 44, 54, 33, 40, 45));
    EXPECT_THAT(each("bossLife", [](const LevelData& data) { return *data.bossLife; }),
                ElementsAre(85, 60, 55, 40, 45, 165, 80, 80, 70, 120, 165, 100, 180, 100, 100, 100, 100));
    EXPECT_THAT(each("levelChestOpen", [](const LevelData& data) { return data.levelChestOpen->value(); }),
                ElementsAre(10, 20, 40, 60, 80, 100, 120, 160, 220, 280, 20));
    EXPECT_THAT(each("boostersFieldCount", [](const LevelData& data) { return *data.boostersFieldCount; }),
                ElementsAre(0, 0, 0, 0, 0, 1, 2, 3, 3, 3));
}

TEST_F(Census, BackgroundsAndStoryFollowTheRoad) {
    const std::map<LevelId, int> returnVisits{
        {LevelId{125}, 4}, {LevelId{145}, 4}, {LevelId{165}, 4}, {LevelId{323}, 1}};
    for (const LevelId id : levels.ids()) {
        // Level 20 gives 39 / 20 = 1, level 21 gives 40 / 20 = 2, and level 101 gives 6, which is
        // cut to 5. The levels in returnVisits depart from this rule.
        const int usual = isBonusLevel(id) ? 0 : std::min(5, (id.value() + 19) / 20);
        EXPECT_EQ(levels.data(id).episode, returnVisits.contains(id) ? returnVisits.at(id) : usual) << id;
    }
    EXPECT_THAT(numbers(levelsWith("cutscene")), ElementsAre(1));
    EXPECT_THAT(numbers(levelsWith("cutsceneEnd")), ElementsAre(10, 20));
}

TEST_F(Census, MostLevelsHaveFourColoursAndAMiddlingLength) {
    std::map<std::string, int> forms;
    std::vector<int> moves;
    std::vector<int> firsts;
    std::vector<int> thirds;
    for (const LevelId id : levels.ids()) {
        const LevelData& data = levels.data(id);
        const double count = data.colors->front();
        const bool whole = count == std::floor(count);
        // Several numbers make a curve, whatever they are; a single one is filed under its digit,
        // or under fraction if it is, say, 4.5.
        ++forms[data.colors->size() > 1 ? "curve" : whole ? std::to_string(int(count)) : "fraction"];
        // Bonus levels count among the forms, which add up to 340 + 13 = 353, but not in the
        // scores and move limits.
        if (isMainLevel(id)) {
            firsts.push_back(data.score[0]);
            thirds.push_back(data.score[2]);
        }
        if (isMainLevel(id) && data.moveLimit) {
            moves.push_back(*data.moveLimit);
        }
    }
    EXPECT_EQ(forms,
              (decltype(forms){{"3", 27}, {"4", 213}, {"5", 33}, {"6", 4}, {"curve", 33}, {"fraction", 43}}));
    EXPECT_EQ(median(moves), 35.5);
    EXPECT_EQ(median(firsts), 10000);
    EXPECT_EQ(std::ranges::max(firsts), 70000);
    EXPECT_EQ(median(thirds), 45000);
}

TEST_F(Census, TheLevelsUseAllThatTheBoardOffers) {
    using namespace layout_code;
    std::set<int> codes;
    std::set<std::string> steps;
    for (const LevelId id : levels.ids()) {
        const LevelLayout layout = levels.definition(id).layout;
        for (const LayoutElement& element : layout.elements) {
            codes.insert(element.code);
        }
        for (const TutorialStep& step : layout.tutorial) {
            // insert reports false for a name already seen, so a step name may occur only once
            // across all the levels.
            EXPECT_TRUE(steps.insert(step.name).second) << step.name;
        }
    }
    EXPECT_THAT(codes,
                testing::IsSupersetOf({WALL_TOP, WALL_LEFT, PLATFORM, GRAVITY_UP, STONE, STONE_HORIZONTAL,
                                       STONE_VERTICAL, STONE_FREE, FILLER, EMPTY, CHAIN, SHIELD, BLOCKER_A,
                                       BLOCKER_B, DIAMOND, REPAINTER, BOSS, BOSS + 1, BOSS + 2}));
    EXPECT_EQ(steps.size(), 39U);
}

} // namespace
} // namespace lumora
