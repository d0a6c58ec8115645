#pragma once

#include "levels/level_data.hpp"

namespace lumora::rules {

/// The chances that a new gem is something else. They fall to 0 for what a level does not allow.
struct DropRatios {
    double dummy = 0;
    double shields = 0;
    double bombs = 0;
    double blackBombs = 0;
    double times = 0;
    double tags = 0;
};

/// Which hits provoke a guard into attacking before its time.
enum class CounterAttack { Never, DirectHit, NeighbourHit, AnyHit };

struct GuardParams {
    int moves = 1;
    int distance = 1;
    CountRange count{1, 1};
    std::vector<int> types{0};
    CounterAttack counterAttack = CounterAttack::Never;
    CountRange bombCounter{1, 1};
};

/// A level's record with every default filled in, as one play uses it. No list is empty.
struct LevelParams {
    GameMode gameMode = GameMode::Score;
    std::array<int, 3> score{};

    ProgressCurve colors{4};
    /// The colour of each colour slot.
    std::array<int, 7> colorsArray{1, 2, 3, 4, 5, 6, 7};
    /// With the level's place, its multiplier and the player's record worked in.
    ProgressCurve balancerRatio{0};
    double balancerRatioFirstLaunch = 1;

    DropRatios drops;
    std::vector<int> shieldsDropTypes{0};
    /// By colour: whether the level collects it.
    std::array<bool, 8> wantedColors{};
    double lavaUpgradeRatio = 0;

    bool bombsEnabled = false;
    int bombsStartTime = 1;
    int bombsDropStartTime = 1;
    bool blackBombsEnabled = false;
    GuardParams guard;
};

} // namespace lumora::rules
