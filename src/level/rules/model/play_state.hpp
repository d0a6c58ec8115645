#pragma once

#include "core/random_seed.hpp"
#include "level/rules/model/event_log.hpp"
#include "level/rules/model/goal.hpp"
#include "level/rules/model/level_params.hpp"
#include "level/rules/model/limit.hpp"
#include "level/rules/model/timeline.hpp"
#include "level/rules/model/timings.hpp"
#include "level/rules/play_setup.hpp"

namespace lumora::rules {

/// Where the turn goes on once a queue has run empty.
enum class HandOff { None, Resolve, Settle, FireRepainter, ReturnTouch };

enum class Outcome { Open, Won, Lost };

/// What steers the colour of new gems.
struct ColorBalance {
    /// A fraction makes the last colour rarer than the others.
    double levelColors = 4;
    /// The chance that a new gem is made to differ from its neighbours.
    double balancerRatio = 0;
    /// Whole rows are being built, which have a ratio of their own.
    bool firstLaunch = true;
};

/// What the spawners still owe the board.
struct Supply {
    /// The items still to come, by kind.
    std::array<int, layout_code::FALLING_KINDS> fallingCount{};
    int fallingBornCount = 0;
    /// Turns until the next item may come.
    int fallingBornDelay = 0;
    int tagsCounterBorn = 0;
};

/// What the board will do to the player at the turn's end.
struct Hazards {
    /// By kind: lava that was left alone for a turn spreads.
    bool lavaBornFlagA = false;
    bool lavaBornFlagB = false;
    /// False skips one countdown.
    bool bombsUpdate = true;
    bool platformsUpdateFlag = false;
    bool guardAttackFlag = false;
    int guardAttackMoves = 1;

    /// Only a move of the player's makes lava spread and platforms run.
    void holdBack() { lavaBornFlagA = lavaBornFlagB = platformsUpdateFlag = false; }
};

/// A special that waits to fire, or the partner with which the next one fires.
struct Special {
    Cell cell;
    int type = 0;
    SubType subType = SubType::Plain;
    /// It is the other half of a pair that the player has swapped.
    bool user = false;

    [[nodiscard]] bool pairsAs(SubType kind) const { return user && subType == kind; }
    [[nodiscard]] bool pairsAsBlast() const { return user && isBlast(subType); }
};

/// One hit of a special.
struct Target {
    Cell cell;
    bool water = false;
    double delay = 0;
};

/// A special in the act of firing.
struct Firing {
    Special special;
    std::vector<Target> targets;
    std::size_t nextTarget = 0;
    /// The gems that a diamond has turned into specials; they go off when it has finished.
    std::vector<Cell> converted;
    /// The instant of its last step.
    double time = 0;
    int scoreMultiplier = 1;
    bool spent = false;
};

/// The specials that have been hit fire one at a time, first in, first out.
struct Chain {
    std::vector<Special> queue;
    std::optional<Firing> firing;
    /// The player's partner, or else the last blast that fired, whose colour a diamond then takes.
    Special pair;
    /// Set for as long as the chain runs.
    HandOff then = HandOff::None;
    bool byHammer = false;
};

/// Cells that are changed one after another, by a guard's attack or by the finale.
struct Conversions {
    std::vector<Cell> cells;
    /// The instant of the last change.
    double time = 0;

    /// The next cell, once more than `interval` has passed. One must be left.
    [[nodiscard]] std::optional<Cell> takeDue(double now, double interval);
};

/// The steps that the rules are waiting for, beside those of the timeline.
struct Pending {
    HandOff afterSwap = HandOff::None;
    /// The swapped repainter.
    Cell repainter;
    std::optional<Conversions> guardAttack;
    std::optional<Conversions> finale;
    bool shuffleRetry = false;
    std::optional<double> gongTime;
    std::optional<double> undoRestoreTime;
    std::optional<double> explosionEndTime;
    LossReason explosionReason = LossReason::BombExploded;
};

struct Turn {
    static constexpr int SHUFFLE_COUNTER_MAX = 60;

    bool touchEnabled = false;
    std::optional<Cell> selected;
    /// The move that the last search found.
    std::optional<Swap> hint;
    /// Known until gems fall; a run of four leaves its special there.
    std::optional<Swap> lastSwap;
    bool effectiveMove = true;
    int comboCounter = 0;
    int slideSteps = 0;
    int scoreComment = 0;
    int deletedGemsCounter = 0;
    int gemsCreated = 0;
    int shuffleCounter = SHUFFLE_COUNTER_MAX;
    bool firstStart = true;
    bool settledOnce = false;
    bool goalMetEarly = false;
    bool trial = false;
};

/// What an undo brings back.
struct MovesHistoryEntry {
    Board::Rows rows;
    RandomSeed random;
    bool slideDirection = false;
    int limitUsed = 0;
    double score = 0;
    int goalCounter = 0;
    int goalCounterFull = 0;
    Supply supply;
    int guardAttackMoves = 0;
};

/// A play as plain data, so that copying it copies the game. The classes of the rules keep nothing of their
/// own: each is made on a state for the length of a step.
struct PlayState {
    LevelId levelId{};
    LevelParams params;
    BonusSizes bonus;
    int bestScore = 0;
    Timings timings;

    Board board;
    RandomSeed random;
    bool slideDirection = false;
    ColorBalance colors;
    Supply supply;
    Goal goal;
    Limit limit;
    double score = 0;
    StatsData stats;
    /// Both are used up by the first turn.
    std::vector<Booster> startBoosters;
    FriendsHelp help;

    Hazards hazards;
    Turn turn;
    Chain chain;
    Pending pending;
    Timeline timeline;
    /// The newest is last. Entries never change, so copies of a play share them.
    std::vector<std::shared_ptr<const MovesHistoryEntry>> history;

    Outcome outcome = Outcome::Open;
    LossReason lossReason = LossReason::MovesEnd;
    double now = 0;
    EventLog events;
};

} // namespace lumora::rules
