/*
 * Builds the state of a play in two stages. The first gathers parameters, limit, goal, supply and
 * board from the record and the layout, with the supply stocked before the layout takes items from
 * it. The second works on the assembled play, because the water goal, the friends' help and the
 * guard depend on what stands on the board. The gems are made last.
 */
#include "level/rules/setup/level_setup.hpp"

#include "level/rules/moves/color_source.hpp"
#include "level/rules/setup/layout_reader.hpp"
#include "level/rules/setup/level_defaults.hpp"
#include "level/rules/setup/row_builder.hpp"

#include <numeric>

namespace lumora::rules {

namespace {

constexpr int DEFAULT_SECONDS = 5;
constexpr int MAX_HELP_MOVES = 10;
constexpr double LEAST_BOSS_LIFE_FACTOR = 0.1;

// Negative counts add nothing: {3, -1, 2} gives 5. The sum runs in double, where large counts
// cannot overflow as they would in an int.
template <typename Counts>
int totalOf(const Counts& counts) {
    return toInt(std::accumulate(counts.begin(), counts.end(), 0.0,
                                 [](double sum, int count) { return sum + std::max(0, count); }));
}

Limit limitOf(const LevelData& data, EventLog& events) {
    Limit limit{.type = data.levelType()};
    int amount = limit.pick(data.moveLimit.value_or(0), data.timeLimit.value_or(0));
    // A limit of 0 or less would leave nothing to play with, so the level starts with one move or
    // five seconds instead.
    if (amount <= 0) {
        events.warn(limit.timed() ? "timeLimit<=0" : "moveLimit<=0");
        amount = limit.pick(1, DEFAULT_SECONDS);
    }
    // The amount goes in as moves and as milliseconds: 30 gives 30 and 30000.
    limit.extend(amount, toInt(amount * 1000.0));
    return limit;
}

/// Puts the level's falling items into the supply, and returns how many kinds it names.
int stockFallingItems(Supply& supply, const LevelData& data, EventLog& events) {
    std::vector<int> counts =
        required(data.fallingCount, {1}, events,
                 data.fallingCount ? "fallingCount array can NOT be EMPTY for 2 gamemode!"
                                   : "fallingCount NOT present for 2 gamemode!");
    // Cuts a list that is longer than the supply, so that the transform below cannot write past
    // its end.
    counts.resize(std::min(counts.size(), supply.fallingCount.size()));
    // A negative count becomes 0 but its kind still counts: {2, -1} stocks 2 and 0 and returns 2.
    std::ranges::transform(counts, supply.fallingCount.begin(), [](int count) { return std::max(0, count); });
    return static_cast<int>(counts.size());
}

// The goal is the number of cells that water can fill, and the counter starts at those that
// already have it. Needs the finished board, since platforms and stones take cells out. Both
// warnings leave the level as it is.
void setWaterGoal(PlayState& play) {
    for (const Cell cell : WINDOW_CELLS) {
        const Square& square = play.board.at(cell);
        const bool floodable = square.playable() && !square.platform && square.code != layout_code::FILLER &&
                               square.code != layout_code::STONE;
        play.goal.counterMax += floodable ? 1 : 0;
        play.goal.counter += square.water ? 1 : 0;
    }
    if (play.goal.counter <= 0) {
        play.events.warn("Water waterCounter<=0 in level for gameMode==10!");
    }
    if (play.goal.met()) {
        play.events.warn("waterCounter>=waterCounterMax in level for gameMode==10!");
    }
}

/// The parts of the task that the layout does not give.
void completeGoal(PlayState& play, const LevelData& data) {
    Goal& goal = play.goal;
    switch (goal.mode) {
    case GameMode::Cages:
    case GameMode::Lava:
        // The layout reader has already counted these objects, so there is only their absence to
        // report.
        if (goal.counterMax < 1) {
            play.events.warn(goal.mode == GameMode::Cages ? "Cage not found for game mode 3!"
                                                          : "Lava not found for game mode 4!");
        }
        break;
    case GameMode::Tags:
        goal.counterMax =
            std::max(0, required(data.tagsCount, 1, play.events, "tagsCount NOT present for 5 gamemode!"));
        break;
    // Without counts the goal is 0, and no warning is given.
    case GameMode::Colors: goal.counterMax = data.colorTypesCount ? totalOf(*data.colorTypesCount) : 0; break;
    case GameMode::Boss:
        goal.bossLifeMax = required(data.bossLife, 1.0, play.events,
                                    "Level createScene - levelData.bossLife not defined for gamemode 9!");
        break;
    case GameMode::Water: setWaterGoal(play); break;
    default: break;
    }
}

// Brings the help into range. A timed level gets no moves, and the factor is 1, which changes
// nothing, unless the level is in Boss mode and really has a boss on its board.
FriendsHelp usableHelp(const PlayState& play, FriendsHelp help) {
    const bool boss = play.goal.mode == GameMode::Boss && play.board.plan().boss;
    return {.moves = play.limit.timed() ? 0 : std::clamp(help.moves, 0, MAX_HELP_MOVES),
            .bossLifeFactor = boss ? std::clamp(help.bossLifeFactor, LEAST_BOSS_LIFE_FACTOR, 1.0) : 1};
}

/// Everything up to the empty board.
PlayState readLevel(const PlaySetup& setup) {
    const LevelData& data = setup.levelData;
    EventLog events(setup.reportEvents);
    LevelParams params = completeParams(setup);
    const Limit limit = limitOf(data, events);
    Goal goal{.mode = data.gameMode};
    Supply supply;
    const int kinds = data.gameMode == GameMode::Falling ? stockFallingItems(supply, data, events) : 0;
    // Totalled before the layout takes its items, so the goal covers those on the board and those
    // still to come. With a count of 3 and one item placed, the goal gets 3 while the supply falls
    // to 2, and that difference shows below that items were placed.
    const int items = totalOf(supply.fallingCount);
    goal.demand(GameMode::Falling, items);

    // The reader changes the goal and the supply through references, so neither is final before
    // this line.
    Board board(LayoutReader(params, limit.type, goal, supply, events).read(setup.layout));

    // A board without items gets one of each kind at once; any other waits until one has been brought down.
    const bool itemsPlaced = totalOf(supply.fallingCount) < items;
    supply.fallingBornCount = itemsPlaced ? 0 : kinds;
    supply.fallingBornDelay = itemsPlaced ? 1 : 0;

    // The reader, which held references to the parameters and the events, is gone by now, so both
    // can be moved. An absent or negative seed counts as 0, which makes usableGenerator take the
    // seed of the set-up.
    return {.levelId = setup.levelId,
            .params = std::move(params),
            .bonus = setup.bonus,
            .bestScore = setup.record.bestScore,
            .board = std::move(board),
            .random = usableGenerator(std::max(0, data.randomSeed.value_or(0)), setup.seed),
            .slideDirection = setup.slideDirection,
            .supply = supply,
            .goal = goal,
            .limit = limit,
            .stats = {.winFirst = setup.record.bestScore < 1, .timestamp = setup.timestamp},
            .startBoosters = setup.startBoosters,
            .events = std::move(events)};
}

} // namespace

// Multiples of MODULUS, 0 among them, are the seeds that get stuck. The inner call falls back on
// 1, so the recursion tries the seed, then the fallback, then 1, and ends there.
RandomSeed usableGenerator(std::uint32_t seed, std::uint32_t fallback) {
    return seed % RandomSeed::MODULUS != 0 ? RandomSeed(seed) : usableGenerator(fallback);
}

PlayState setUpLevel(const PlaySetup& setup) {
    PlayState play = readLevel(setup);
    completeGoal(play, setup.levelData);
    play.help = usableHelp(play, setup.help);
    // A boss figure outside Boss mode is a guard, and only then are its attack values completed
    // and warned about.
    if (play.board.plan().boss && play.goal.mode != GameMode::Boss) {
        play.params.guard = completeGuardParams(setup.levelData, play.params.bombsStartTime, play.events);
        play.hazards.guardAttackMoves = play.params.guard.moves;
    }
    ColorSource(play).follow(0);
    // Comes last because the gems read the plan, the colours and the bomb start time.
    RowBuilder(play).buildFrom(0);
    return play;
}

} // namespace lumora::rules
