/*
 * Turns a level's record, in which values may be absent, into parameters that the rules can read
 * without checking. The steps share one LevelParams and depend on their order: the bomb switches
 * must be set before the drop ratios, which are zeroed for bombs that are off. Balancer ratios
 * come from the record or from the level's place in a cycle, and shrink after a run of losses. A
 * guard's values are completed apart, with warnings for what is missing.
 */
#include "level/rules/setup/level_defaults.hpp"

#include <algorithm>

namespace lumora::rules {

namespace {

constexpr double DEFAULT_LAVA_UPGRADE_RATIO = 0.4999;

/// What a run of losses leaves of the two balancer ratios.
struct Easing {
    // The fewest losses without a win that reach this step.
    int losses;
    // Both ratios are factors: 1 changes nothing and 0 switches the balancer value off.
    double firstLaunch;
    double ratio;
};
// Must stay sorted from the most losses down, because the first row reached is taken: 12 losses
// use the row for 10, 8 losses the one for 8.
constexpr Easing EASINGS[] = {{10, 0.25, 0}, {9, 0.334, 0.167}, {8, 0.417, 0.334}, {7, 0.5, 0.5}};

Easing easingAfter(int losses) {
    for (const Easing& easing : EASINGS) {
        if (losses >= easing.losses) {
            return easing;
        }
    }
    return {losses, 1, 1};
}

// An absent list and an empty one count alike, so the result has at least one element.
template <typename Element>
std::vector<Element> listOr(const std::optional<std::vector<Element>>& list, Element only) {
    return list && !list->empty() ? *list : std::vector<Element>{only};
}

/// Each run of twenty levels climbs from 0 to a half, rests there, and climbs on to 1.
double cycleRatio(LevelId id) {
    constexpr int CYCLE = 20;
    constexpr int CLIMB = 7;
    // The place runs from 1 to 20. Place 4 gives 0.5 * 3 / 7, about 0.21; places 8 to 13 give 0.5;
    // place 14 gives about 0.57 and place 20 gives 1. Starting each product with 0.5 keeps the
    // division out of integers.
    const int place = 1 + (id - FIRST_LEVEL) % CYCLE;
    if (place <= CLIMB) {
        return 0.5 * (place - 1) / CLIMB;
    }
    return 0.5 + 0.5 * std::max(0, place - (CYCLE - CLIMB)) / CLIMB;
}

void completeBalancer(LevelParams& params, const PlaySetup& setup) {
    const LevelData& data = setup.levelData;
    params.balancerRatioFirstLaunch = data.balancerRatioFirstLaunch.value_or(1);
    // Without a numbered level the ratio follows the wins, 0.3 after three, and losses do not ease
    // it.
    if (setup.levelId <= NO_LEVEL) {
        constexpr double RATIO_PER_WIN = 0.1;
        params.balancerRatio = {RATIO_PER_WIN * setup.record.wins};
        return;
    }
    const Easing easing = easingAfter(setup.record.lossesWithoutWin);
    params.balancerRatioFirstLaunch *= easing.firstLaunch;
    // A list in the record replaces the cycle as a whole, but is eased in the same way: 0.6 after
    // eight losses becomes 0.6 * 0.334, about 0.2.
    params.balancerRatio = listOr(data.balancerRatio, cycleRatio(setup.levelId));
    for (double& ratio : params.balancerRatio) {
        ratio = ratio * data.balancerMultiplier.value_or(1) * easing.ratio;
    }
}

void completeColors(LevelParams& params, const LevelData& data) {
    params.colors = listOr(data.colors, params.colors.front());
    // Keeps the record's valid colours in their order and appends the missing ones, so that the
    // copy below has at least COLOR_COUNT entries to read. {3, 1} becomes 3, 1, 2 and so on; a
    // duplicate keeps both places and pushes the last colour past the cut.
    std::vector<int> slots = data.colorsArray.value_or(std::vector<int>{});
    std::erase_if(slots, [](int color) { return !isColor(color); });
    for (int color = 1; color <= COLOR_COUNT; ++color) {
        if (std::ranges::find(slots, color) == slots.end()) {
            slots.push_back(color);
        }
    }
    std::copy_n(slots.begin(), COLOR_COUNT, params.colorsArray.begin());

    if (data.gameMode == GameMode::Colors && data.colorTypesCount) {
        std::ranges::transform(*data.colorTypesCount, params.wantedColors.begin(),
                               [](int count) { return count > 0; });
    }
}

void completeBombs(LevelParams& params, const LevelData& data) {
    params.bombsEnabled = data.bombsEnabled.value_or(0) != 0;
    // Lifted to at least 1, also when the record has no value.
    params.bombsStartTime = std::max(1, data.bombsStartTime.value_or(0));
    const int dropStartTime = data.bombsDropStartTime.value_or(0);
    // 0 counts as absent and falls back on the start time, which must therefore be set first.
    params.bombsDropStartTime = dropStartTime != 0 ? dropStartTime : params.bombsStartTime;
    params.blackBombsEnabled = data.blackBombsEnabled.value_or(0) != 0;
}

// A ratio that the mode, the level type or a bomb switch has no use for becomes 0 even if the
// record gives one. Shields have no such condition.
DropRatios dropRatios(const LevelParams& params, const LevelData& data) {
    const auto when = [](bool allowed, std::optional<double> ratio) {
        return allowed ? ratio.value_or(0) : 0;
    };
    return {.dummy = when(data.gameMode == GameMode::Falling, data.dummyDropRatio),
            .shields = data.shieldsDropRatio.value_or(0),
            .bombs = when(params.bombsEnabled, data.bombsDropRatio),
            .blackBombs = when(params.blackBombsEnabled, data.blackBombsDropRatio),
            .times = when(data.levelType() == LevelType::Times, data.timesDropRatio),
            .tags = when(data.gameMode == GameMode::Tags, data.tagsDropRatio)};
}

} // namespace

LevelParams completeParams(const PlaySetup& setup) {
    const LevelData& data = setup.levelData;
    LevelParams params{.gameMode = data.gameMode, .score = data.score};
    completeColors(params, data);
    completeBalancer(params, setup);
    completeBombs(params, data);
    params.drops = dropRatios(params, data);
    params.shieldsDropTypes = listOr(data.shieldsDropTypes, 0);
    const double upgradeRatio = data.lavaUpgradeRatio.value_or(0);
    // 0 means absent here, so a record cannot ask for a ratio of 0.
    params.lavaUpgradeRatio = upgradeRatio != 0 ? upgradeRatio : DEFAULT_LAVA_UPGRADE_RATIO;
    return params;
}

// The fallbacks are the values that a fresh GuardParams starts with.
GuardParams completeGuardParams(const LevelData& data, int bombsStartTime, EventLog& events) {
    GuardParams guard;
    guard.moves = required(data.guardAttackMoves, guard.moves, events,
                           "levelData.guardAttackMoves not found for game with boss-guard!");
    guard.types = required(data.guardAttackTypes, guard.types, events,
                           "levelData.guardAttackTypes not found for game with boss-guard!");
    const int distance = required(data.guardAttackDistance, guard.distance, events,
                                  "levelData.guardAttackDistance not found for game with boss-guard!");
    guard.distance = std::clamp(distance, 1, FIELD_SIZE_W);
    // Unlike the three values above, a count of 0 is accepted; only an absent one is warned about.
    if (!data.guardAttackCount) {
        events.warn("levelData.guardAttackCount not found for game with boss-guard!");
    }
    guard.count = data.guardAttackCount.value_or(guard.count);
    // Clamped before the cast, so that a number above AnyHit becomes AnyHit and a negative one
    // becomes 0.
    guard.counterAttack = static_cast<CounterAttack>(
        std::clamp(data.guardCounterAttack.value_or(0), 0, static_cast<int>(CounterAttack::AnyHit)));
    // Without a range of its own, both ends are the level's bomb start time, which leaves a single
    // value.
    guard.bombCounter = data.guardAttackBombCounter.value_or(CountRange{bombsStartTime, bombsStartTime});
    return guard;
}

} // namespace lumora::rules
