/*
 * Runs an attack over several frames. `start()` draws the gems and leaves them in
 * `play_.pending.guardAttack`, `advance()` takes the ones that are due, and `strike()` changes
 * each on the board. `start()` needs a figure in the plan, and `advance()` needs the pending
 * attack that `start()` has made.
 */
#include "level/rules/hazards/guard_attack.hpp"

#include "level/rules/effects/gem_changer.hpp"
#include "level/rules/model/draws.hpp"
#include "level/rules/turn/scorekeeper.hpp"

namespace lumora::rules {

namespace {

/// What an attack makes of a gem.
struct AttackKind {
    // No colour has the number 0, so it can mark the entries that keep the gem's own type and
    // change only its subtype.
    static constexpr int SAME_COLOR = 0;

    int type = SAME_COLOR;
    SubType subType = SubType::Plain;
};

/// Indexed by the entries of a level's `guardAttackTypes`.
constexpr AttackKind ATTACK_KINDS[] = {{layout_code::SHIELD},
                                       {layout_code::SHIELD + 1},
                                       {layout_code::SHIELD + 2},
                                       {.subType = SubType::Chain1},
                                       {.subType = SubType::Chain2},
                                       {.subType = SubType::Chain3},
                                       {layout_code::BOX},
                                       {layout_code::BOX + 1},
                                       {layout_code::BOX + 2},
                                       {.subType = SubType::Bomb},
                                       {.subType = SubType::VerticalLine},
                                       {.subType = SubType::HorizontalLine},
                                       {.subType = SubType::Cross},
                                       {.subType = SubType::Dynamite},
                                       {layout_code::LAVA_A},
                                       {layout_code::LAVA_B},
                                       {layout_code::LAVA_UPGRADED}};

/// What the level has no rules for becomes a shield.
AttackKind attackKind(int number, const LevelParams& params) {
    // A number outside the table takes the nearest end: with 17 entries, 20 reads entry 16 and -1
    // reads entry 0.
    const AttackKind kind =
        ATTACK_KINDS[std::clamp(number, 0, static_cast<int>(std::size(ATTACK_KINDS)) - 1)];
    const bool lava = layout_code::isOf(kind.type, layout_code::LAVA_A);
    const bool bomb = kind.subType == SubType::Bomb;
    return (lava && params.gameMode != GameMode::Lava) || (bomb && !params.bombsEnabled) ? ATTACK_KINDS[0]
                                                                                         : kind;
}

} // namespace

void GuardAttack::start() {
    const GuardParams& guard = play_.params.guard;
    const CellRect figure = board_.plan().boss->cells;
    // The figure's box grows by the distance on every side. A figure at x 3 that is 2 wide, with a
    // distance of 1, gives x 2 and width 4, which is columns 2 to 5.
    const CellRect reach{figure.x - guard.distance, figure.y - guard.distance,
                         figure.width + 2 * guard.distance, figure.height + 2 * guard.distance};
    std::vector<Cell> candidates = board_.plainCells();
    std::erase_if(candidates, [reach](Cell cell) { return !reach.contains(cell); });

    // With fewer candidates than the count, all of them are taken. With none, the list is empty
    // and the first `advance()` ends the attack.
    const int count = drawBetween(play_.random, guard.count);
    play_.pending.guardAttack = Conversions{drawSome(play_.random, std::move(candidates), count),
                                            play_.now + play_.timings.guardAttackDelay};
    // Starts the count for the next attack, which `Boss::countMove()` takes down.
    play_.hazards.guardAttackMoves = guard.moves;
    play_.hazards.guardAttackFlag = false;
    events_.add(event::GuardAttackStarted{});
}

bool GuardAttack::advance() {
    Conversions& attack = *play_.pending.guardAttack;
    if (!attack.cells.empty()) {
        if (const std::optional<Cell> cell = attack.takeDue(play_.now, play_.timings.guardAttackStep)) {
            strike(*cell);
        }
    }
    // Looked at again after the strike, so the attack can end in the same frame as its last hit.
    if (!attack.cells.empty()) {
        return false;
    }
    // This destroys what `attack` refers to, so it must not be used from here on.
    play_.pending.guardAttack.reset();
    play_.hazards.holdBack();
    return true;
}

void GuardAttack::strike(Cell cell) {
    const GuardParams& guard = play_.params.guard;
    // The kind is drawn anew for each gem, so one attack can leave different things behind.
    const AttackKind kind = attackKind(drawFrom(play_.random, guard.types), play_.params);
    // Refers to the board's own object, so the lava test and the event below read it as it is
    // after the change. The cell must still hold an object.
    Gem& gem = *board_.gem(cell);
    if (kind.subType == SubType::Bomb) {
        gem.counter = drawBetween(play_.random, guard.bombCounter);
    }
    GemChanger(play_).change(cell, kind.type == AttackKind::SAME_COLOR ? gem.type : kind.type, kind.subType);
    if (gem.isLava()) {
        Scorekeeper(play_).advanceGoal(GameMode::Lava, -1);
    }
    events_.add(event::GuardAttackHit{cell, gem});
}

} // namespace lumora::rules
