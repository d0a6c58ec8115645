#pragma once

#include "core/level_id.hpp"

#include <array>
#include <optional>
#include <vector>

namespace lumora {

/// The goal of a level. The numbers are those of the level files, of picture names and of text ids.
enum class GameMode {
    Score = 0,
    Ice = 1,
    Falling = 2,
    Cages = 3,
    Lava = 4,
    Tags = 5,
    Colors = 6,
    /// Guard totems on a field that scrolls.
    Guards = 7,
    Boss = 9,
    Water = 10,
};

/// What runs out in a level.
enum class LevelType { Moves = 0, Times = 1 };

/// A value that may follow the goal's progress: one entry is a constant, several are spread evenly from the
/// start to the goal. Never empty.
using ProgressCurve = std::vector<double>;

/// The least and the most, both included.
using CountRange = std::array<int, 2>;

/// The parameters of one level, as its designer wrote them. A field that the level does not set is absent,
/// which is not the same as 0; the rules fill in the defaults on their own copy. docs/LEVELS.md explains
/// each.
struct LevelData {
    GameMode gameMode = GameMode::Score;
    std::optional<int> moveLimit;
    /// In seconds.
    std::optional<int> timeLimit;
    /// The scores that earn one, two and three stars.
    std::array<int, 3> score{};

    std::optional<ProgressCurve> colors;
    /// The colour of each colour slot.
    std::optional<std::vector<int>> colorsArray;
    std::optional<int> randomSeed;
    std::optional<ProgressCurve> balancerRatio;
    std::optional<double> balancerMultiplier;
    std::optional<double> balancerRatioFirstLaunch;

    std::optional<double> shieldsDropRatio;
    std::optional<std::vector<int>> shieldsDropTypes;
    std::optional<double> bombsDropRatio;
    std::optional<double> blackBombsDropRatio;
    std::optional<double> timesDropRatio;
    std::optional<double> tagsDropRatio;
    std::optional<double> dummyDropRatio;

    /// One count for each kind of falling item, of which there are three at most.
    std::optional<std::vector<int>> fallingCount;
    std::optional<int> tagsCount;
    /// Indexed by colour; entry 0 stands for no colour.
    std::optional<std::array<int, 8>> colorTypesCount;
    std::optional<double> bossLife;
    std::optional<double> lavaUpgradeRatio;

    std::optional<int> bombsEnabled;
    std::optional<int> bombsStartTime;
    std::optional<int> bombsDropStartTime;
    std::optional<int> blackBombsEnabled;

    /// The picture group of the boss or guard; which figure stands on the board is the layout's to say.
    std::optional<int> bossType;
    std::optional<int> guardAttackMoves;
    std::optional<int> guardAttackDistance;
    std::optional<CountRange> guardAttackCount;
    std::optional<std::vector<int>> guardAttackTypes;
    std::optional<int> guardCounterAttack;
    std::optional<CountRange> guardAttackBombCounter;

    /// The background picture.
    int episode = 0;
    std::optional<int> cutscene;
    std::optional<int> cutsceneEnd;
    bool useBlockersA = false;
    bool useBlockersB = false;
    std::optional<int> boostersStartCount;
    std::optional<int> boostersFieldCount;
    /// The main level whose win opens this bonus level.
    std::optional<LevelId> levelChestOpen;

    std::optional<double> aiBoosterVerticalK;
    std::optional<double> aiBoosterHorizontalK;
    std::optional<double> aiBoosterFireballK;
    std::optional<double> aiBoosterDynamiteK;

    /// A move limit wins over a time limit, and a level with neither is played in moves.
    [[nodiscard]] LevelType levelType() const {
        return moveLimit.value_or(0) == 0 && timeLimit.value_or(0) != 0 ? LevelType::Times : LevelType::Moves;
    }

    /// How many of the three thresholds `points` reaches.
    [[nodiscard]] int stars(double points) const {
        int reached = 0;
        for (const int threshold : score) {
            reached += points >= threshold ? 1 : 0;
        }
        return reached;
    }

    bool operator==(const LevelData&) const = default;
};

} // namespace lumora
