#pragma once

#include "level/rules/booster.hpp"
#include "level/rules/model/gem.hpp"
#include "level/rules/play_result.hpp"

#include <optional>
#include <string>
#include <variant>
#include <vector>

/// The moments of a play, in the order in which they happened. They are read after the command or the tick
/// that caused them, when the board may have changed further, so each carries what it speaks of. What lasts
/// (objects, motions, counters, the selection) is read from the play itself.
namespace lumora::rules::event {

/// Level data that had to be repaired, or a request that made no sense; a line for the log.
struct Warning {
    std::string text;
};

/// The board and the booster bar begin, or cease, to take touches.
struct TouchChanged {
    bool enabled = false;
};

/// The first board has come to rest: the moment for the first gravity hint.
struct FirstSettle {};

/// The player has a move to make, and the bar's `moveData` is up to date.
struct TurnStarted {
    /// Something has happened since the last turn, so the tutorial may go on.
    bool effectiveMove = false;
    /// A bomb would have gone off, had this not been a trial.
    bool fatal = false;
};

/// The wait for the hint begins. The gem at `move.end` is the one that makes the line.
struct HintArmed {
    Swap move;
};
struct HintStopped {};

/// Two gems set off; with `returns` they will come back. Pairs of specials send none.
struct SwapStarted {
    Swap swap;
    bool returns = false;
    bool withStone = false;
};
/// The gems are back, and the player may try again.
struct SwapReturned {};
/// A swap has been accepted as a move.
struct MoveMade {
    Swap swap;
};

/// A gem or lava bursts; it fades in the timeline.
struct GemRemoved {
    Cell cell;
    Gem gem;
    /// It is of a colour that the level collects.
    bool wanted = false;
};
/// An object has become something else, and kept its id.
struct GemChanged {
    Cell cell;
    Gem gem;
};
/// A box, guard, shield, cage, chain or upgraded lava loses a layer; `gem` is what it was before.
struct ObstacleHit {
    Cell cell;
    Gem gem;
    bool lastLayer = false;
};
/// `blocker` is what it was before.
struct BlockerHit {
    Cell cell;
    Blocker blocker;
};
struct IceBroken {
    Cell cell;
    int layersLeft = 0;
};
/// The water tile appears, with its splash.
struct WaterDrawn {
    Cell cell;
};
/// A falling item or a dummy leaves at the bottom.
struct ItemLeft {
    Cell cell;
    Gem gem;
};
/// A match has the shape of a special, or the finale has made one.
struct SpecialCreated {
    Cell cell;
    SubType subType = SubType::Plain;
};
/// A round of matches has removed something; `count` is its number within the turn, from 1.
struct ComboResolved {
    int count = 0;
};

/// Gems begin to fall: the drop sounds start again from the lowest.
struct FallStarted {};
/// At least one falling or sliding gem has reached its cell in this frame.
struct GemsLanded {};

enum class Effect {
    VerticalLine = 1,
    HorizontalLine = 2,
    Cross = 3,
    Dynamite = 4,
    /// From a diamond or a repainter to one target.
    Beam = 5,
    /// The same from a pair of them, under a looping sound.
    PairBeam = 6,
    LinePair = -1,
    CrossPair = -2,
    DynamiteVertical = -3,
    DynamiteHorizontal = -4,
    DynamitePair = -5,
    /// A diamond or a repainter has finished.
    Light = -6,
    BombExplosion = -10,
    SmallBombExplosion = -11,
};

struct EffectStarted {
    Effect effect = Effect::Light;
    Cell cell;
    /// Where a beam ends.
    std::optional<Cell> target;
};
/// The looping sound of the pair's beams ends.
struct PairBeamsEnded {};

/// Where points float up, in cells, and the type whose colour they take.
struct FloatingScore {
    double x = 0;
    double y = 0;
    int type = 0;
};
struct ScoreAdded {
    double points = 0;
    std::optional<FloatingScore> floating;
};
/// The shown score jumps to this one, without rolling.
struct ScoreSet {
    double score = 0;
};
/// The goal's counter has changed; a step forward earns a burst at the goal.
struct GoalChanged {
    bool burst = true;
};
/// A burst at the moves display. Either amount above 0 sounds, and the one that the level counts bounces.
struct LimitExtended {
    int moves = 0;
    int time = 0;
    /// More than a bonus gem gives.
    bool large = false;
};
/// The clock's ticking begins or ends.
struct ClockSound {
    bool on = false;
};
/// Praise from 1 to 5; 0 announces the friends' help.
struct Comment {
    int number = 0;
};

/// A board without moves has been given some, and says so. The booster's shuffle sends none.
struct Shuffled {};
/// Lava has taken a cell, or hardened: the gem's type tells which.
struct LavaBorn {
    Cell cell;
    Gem gem;
};

/// The boss has lost life, and lives.
struct BossHit {};
struct BossDefeated {};
/// The beaten boss has faded, and its cells are part of the board.
struct BossLeft {};
struct GuardAttackStarted {};
/// The attack has turned one gem into `gem`.
struct GuardAttackHit {
    Cell cell;
    Gem gem;
};

struct ScrollStarted {
    int rows = 0;
};
struct ScrollEnded {
    bool guardsBelow = false;
};
struct PlatformsStarted {};
struct PlatformsStopped {};

/// A booster of the bar takes effect.
struct BoosterUsed {
    Booster booster = Booster::Continue;
    std::optional<Cell> target;
};
struct StartBoostersPlaced {
    std::vector<Cell> cells;
};
/// An undo has replaced every floor, blocker and object (all with new ids), the counters and the boss's life.
struct BoardRestored {};
/// A lost play goes on. Without `extended` no `LimitExtended` has come with it.
struct Continued {
    LossReason reason = LossReason::MovesEnd;
    bool extended = true;
};

struct LevelWon {
    WinResult result;
};
/// It may come again after each continue.
struct LevelLost {
    LossResult result;
};

} // namespace lumora::rules::event

namespace lumora::rules {

using Event =
    std::variant<event::Warning, event::TouchChanged, event::FirstSettle, event::TurnStarted,
                 event::HintArmed, event::HintStopped, event::SwapStarted, event::SwapReturned,
                 event::MoveMade, event::GemRemoved, event::GemChanged, event::ObstacleHit, event::BlockerHit,
                 event::IceBroken, event::WaterDrawn, event::ItemLeft, event::SpecialCreated,
                 event::ComboResolved, event::FallStarted, event::GemsLanded, event::EffectStarted,
                 event::PairBeamsEnded, event::ScoreAdded, event::ScoreSet, event::GoalChanged,
                 event::LimitExtended, event::ClockSound, event::Comment, event::Shuffled, event::LavaBorn,
                 event::BossHit, event::BossDefeated, event::BossLeft, event::GuardAttackStarted,
                 event::GuardAttackHit, event::ScrollStarted, event::ScrollEnded, event::PlatformsStarted,
                 event::PlatformsStopped, event::BoosterUsed, event::StartBoostersPlaced,
                 event::BoardRestored, event::Continued, event::LevelWon, event::LevelLost>;

} // namespace lumora::rules
