/*
 * Checks how daily tasks are drawn, counted, paid and replaced, from two free-standing pieces up
 * to the manager working on a saved player. TaskDraw picks a description that does not clash with
 * the tasks held, and advanceTask adds a level's statistics to one task. In the manager tests the
 * list has to be marked as opened before anything is counted or paid, and refills depend on a wall
 * clock that the tests move by hand.
 */
#include "flow/tasks/day_tasks_manager.hpp"
#include "flow/tasks/task_draw.hpp"
#include "flow/tasks/task_progress.hpp"
#include "support/test_save.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>

namespace lumora {
namespace {

using Descriptions = std::vector<std::optional<DayTaskDescription>>;

std::vector<ProductId> products(const std::vector<int>& numbers) {
    std::vector<ProductId> ids;
    for (const int number : numbers) {
        ids.emplace_back(number);
    }
    return ids;
}

DayTaskDescription describe(int kind, std::vector<int> types, const std::vector<int>& rewards,
                            bool repeat = false) {
    return {.id = kind,
            .type = std::move(types),
            .bonus = products(rewards),
            .quantity = 1,
            .countFull = 10,
            .repeat = repeat};
}

// Sets show, without which advanceTask counts nothing. The quantity of 2 is the amount the manager
// tests expect to be paid.
DayTask seen(int kind, int type, int target, ProductId reward = BOOSTER_HAMMER) {
    return {.id = kind, .type = type, .bonus = reward, .quantity = 2, .countFull = target, .show = true};
}

TEST(TaskDrawTest, DrawsOnlyWhatGoesWithTheTasksHeld) {
    // The tasks held while each row is drawn: colour 1, the two kinds and the rewards 3 and 4 are
    // what a new task may clash with.
    const DayTask colour{.id = TASK_DESTROY_COLORGEMS, .type = 1, .bonus = ProductId{3}, .repeat = true};
    const DayTask collect{.id = TASK_COLLECT_BOOST, .type = 8, .bonus = ProductId{4}};
    // The first row is drawn although its description has repeat false: the held colour task,
    // which has it set, lets the kind come again with another colour.
    const struct {
        const char* what;
        DayTaskDescription description;
        bool drawn;
    } cases[] = {
        {"another colour", describe(TASK_DESTROY_COLORGEMS, {2}, {5}), true},
        {"the same colour", describe(TASK_DESTROY_COLORGEMS, {1}, {5}), false},
        {"a kind that does not repeat", describe(TASK_COLLECT_BOOST, {10}, {5}), false},
        {"a second task about boosters", describe(TASK_USE_BOOST, {10}, {5}), false},
        {"the same reward", describe(TASK_WIN_NEWLEVELS, {0}, {3}), false},
        {"logging in", describe(TASK_LOGIN_FB, {0}, {5}), false},
        {"no rewards", describe(TASK_WIN_NEWLEVELS, {0}, {}), false},
        {"no types", describe(TASK_WIN_NEWLEVELS, {}, {5}), false},
    };
    CosmeticRandom random(1);
    for (const auto& each : cases) {
        // The list holds one description, so a clash leaves nothing to draw. The false keeps the
        // login task out; the next test passes true and gets it.
        TaskDraw source(Descriptions{each.description}, false, random);
        EXPECT_EQ(source.draw(std::vector{colour, collect}).has_value(), each.drawn) << each.what;
    }
}

TEST(TaskDrawTest, SkipsHolesAndSpreadsTheTarget) {
    CosmeticRandom random(1);
    // A hundred empty optionals: a draw has to pass over them and return nothing when no
    // description is left.
    Descriptions descriptions(100);
    EXPECT_FALSE(TaskDraw(descriptions, true, random).draw({}));

    descriptions[TASK_LOGIN_FB] = describe(TASK_LOGIN_FB, {0}, {5});
    TaskDraw source(descriptions, true, random);
    std::set<int> targets;
    // From a base target of 10 the draws must give exactly the values 10 to 15, so there have to
    // be enough of them for each value to turn up.
    for (int draw = 0; draw < 200; ++draw) {
        targets.insert(source.draw({}).value().countFull);
    }
    EXPECT_EQ(targets, (std::set{10, 11, 12, 13, 14, 15}));
}

TEST(TaskProgressTest, EachKindCountsItsOwnStatistic) {
    // Powers of two show which entries were added up: the vertical booster gives 3 = 1 + 2, the
    // cross 4 and dynamite 8. The 99 in front would stand out in a count.
    const StatsData stats{.winFirst = true,
                          .colors = {0, 0, 0, 20},
                          .boosterCreated = {99, 1, 2, 4, 8, 16, 32},
                          .boosterUsed = {0, 0, 0, 0, 0, 0, 0, 5, 1, 2},
                          .movesLeft = 5};
    using enum TaskProgress;
    // Colour tasks use their type as an index, so type 3 finds 20: that wins against a target of
    // 20 but only advances against 21. The conditional kind compares its target with the 5 moves
    // left, so 5 wins, 6 does not, and the count stays 0. Types and kinds out of range must leave
    // the count alone.
    const struct {
        DayTask task;
        bool levelWon;
        TaskProgress progress;
        int count;
    } cases[] = {
        {seen(TASK_WIN_NEWLEVELS, 0, 2), true, Advanced, 1},
        {seen(TASK_WIN_NEWLEVELS, 0, 2), false, None, 0},
        {seen(TASK_DESTROY_COLORGEMS, 3, 21), false, Advanced, 20},
        {seen(TASK_DESTROY_COLORGEMS, 3, 20), false, Won, 20},
        {seen(TASK_DESTROY_COLORGEMS, 2, 20), true, None, 0},
        {seen(TASK_COLLECT_BOOST, BOOSTER_START_VERTICAL.value(), 50), true, Advanced, 3},
        {seen(TASK_COLLECT_BOOST, BOOSTER_START_CROSS.value(), 50), true, Advanced, 4},
        {seen(TASK_COLLECT_BOOST, BOOSTER_START_DYNAMITE.value(), 50), true, Advanced, 8},
        {seen(TASK_COLLECT_BOOST, BOOSTER_HAMMER.value(), 50), true, None, 0},
        {seen(TASK_USE_BOOST, BOOSTER_START_HORIZONTAL.value(), 50), true, Advanced, 3},
        {seen(TASK_USE_BOOST, BOOSTER_HAMMER.value(), 50), true, Advanced, 5},
        {seen(TASK_WIN_WITHCONDITION, 0, 5), false, Won, 0},
        {seen(TASK_WIN_WITHCONDITION, 0, 6), true, None, 0},
        // Not seen yet, and about things that do not exist.
        {{.id = TASK_DESTROY_COLORGEMS, .type = 3, .countFull = 5}, true, None, 0},
        {seen(TASK_DESTROY_COLORGEMS, 8, 5), true, None, 0},
        {seen(TASK_COLLECT_BOOST, 400, 5), true, None, 0},
        {seen(TASK_USE_BOOST, -1, 5), true, None, 0},
        {seen(77, 0, 5), true, None, 0},
    };
    // Copied, because advanceTask writes the new count into the task.
    for (auto each : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << each.task.id << ", type " << each.task.type);
        EXPECT_EQ(advanceTask(each.task, stats, each.levelWon), each.progress);
        EXPECT_EQ(each.task.count, each.count);
    }
}

class DayTasksManagerTest : public testing::Test {
protected:
    test::VirtualTime time;
    test::TestSave player{time};
    // Built from time and player, so it has to stay declared after both.
    DayTasksManager manager{
        {player->dayTasks, player->boosters, player->account, player->dialogStates, player->config},
        time.wallClock,
        player.random};
};

TEST_F(DayTasksManagerTest, PaysWhatIsWonAndRefillsItsSlotTwelveHoursLater) {
    constexpr ProductId UNKNOWN_REWARD = ProductId{40};
    player->dayTasks.setTasks(
        {seen(TASK_DESTROY_COLORGEMS, 1, 10, UNKNOWN_REWARD), seen(TASK_DESTROY_COLORGEMS, 2, 50)});
    const StatsData stats{.colors = {0, 10, 20}};
    EXPECT_TRUE(manager.processedDayTasks(stats, true).won.empty()) << "the list has never been opened";

    player->dayTasks.setDayIntState(DayIntState::Opened);
    // Colour 1 reaches 10 of 10 and is paid. Colour 2 stands at 20 of 50, so it is the one task
    // both still held and reported as advanced.
    const auto outcome = manager.processedDayTasks(stats, true);
    EXPECT_EQ(outcome.won.size(), 1U);
    EXPECT_EQ(outcome.advanced, manager.tasks());
    EXPECT_EQ(player->boosters.getBustersField(UNKNOWN_REWARD), 2);

    // One millisecond short of twelve hours the list still holds one task. At the full time it
    // fills up to three, which includes a slot that had no task at the start.
    time.wallClock.skip(12 * MS_PER_HOUR - 1);
    manager.createDayTasks();
    EXPECT_EQ(manager.tasks().size(), 1U);
    time.wallClock.skip(1);
    manager.createDayTasks();
    EXPECT_EQ(manager.tasks().size(), 3U);
    EXPECT_EQ(manager.getPassedDays(), 0);
}

TEST_F(DayTasksManagerTest, ProgressIsOnTheDiskAtOnce) {
    player->dayTasks.setDayIntState(DayIntState::Opened);
    player->dayTasks.setTasks({seen(TASK_DESTROY_COLORGEMS, 1, 50)});
    // The level was not won, but destroyed gems count anyway, and the stored data must show 20
    // without a separate save call.
    manager.processedDayTasks({.colors = {0, 20}}, false);
    EXPECT_EQ(player.stored().at("dayTasksData").at(0).at("count"), 20);
}

TEST_F(DayTasksManagerTest, AReplacementKeepsItsSlotOrElseTheOldTask) {
    manager.createDayTasks();
    const std::vector<DayTask> before = manager.tasks();
    ASSERT_EQ(before.size(), 3U);

    manager.resetAndReplacingTask(1);
    const std::vector<DayTask> after = manager.tasks();
    EXPECT_EQ(after.at(0), before[0]);
    EXPECT_NE(after.at(1), before[1]);
    EXPECT_EQ(after.at(2), before[2]);

    // A copy of the config, emptied of descriptions and put back: with nothing to draw, slot 0
    // must keep its task.
    ConfigDocument barren = player->config.configData().value();
    barren.values.dailyTasks.clear();
    player->config.setConfigData(barren);
    manager.resetAndReplacingTask(0);
    // Three tasks fill the slots 0 to 2, so 3 must be ignored.
    manager.resetAndReplacingTask(3);
    EXPECT_EQ(manager.tasks(), after);
}

TEST_F(DayTasksManagerTest, TheLoginTaskIsPaidOnceAndOnlyAfterTheListWasOpened) {
    player->dayTasks.setTasks({seen(TASK_LOGIN_FB, 0, 1, BOOSTER_START_TIME)});
    EXPECT_FALSE(manager.winLoginTask());

    player->dayTasks.setDayIntState(DayIntState::Opened);
    EXPECT_TRUE(manager.winLoginTask());
    EXPECT_FALSE(manager.winLoginTask());
    // Still the 2 of a single payment, not 4.
    EXPECT_EQ(player->boosters.getBustersField(BOOSTER_START_TIME), 2);
}

} // namespace

} // namespace lumora
