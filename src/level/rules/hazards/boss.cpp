/*
 * Turns hits on the figure into lost life in a boss level, and into an early attack by a guard in
 * any other. The guard side only sets the count and the flag in `play_.hazards`.
 */
#include "level/rules/hazards/boss.hpp"

#include "level/rules/turn/scorekeeper.hpp"

namespace lumora::rules {

void Boss::hit(Blow blow) {
    const bool direct = blow == Blow::Direct;
    if (inMode(GameMode::Boss)) {
        return wound(direct ? 2 : 1);
    }
    const CounterAttack temper = play_.params.guard.counterAttack;
    if (temper == CounterAttack::AnyHit ||
        temper == (direct ? CounterAttack::DirectHit : CounterAttack::NeighbourHit)) {
        play_.hazards.guardAttackMoves = 0;
        play_.hazards.guardAttackFlag = true;
    }
}

void Boss::countMove() {
    Hazards& hazards = play_.hazards;
    if (!inMode(GameMode::Boss) && board_.plan().boss) {
        // The count stops at 0: from 2 it goes to 1, then to 0, which raises the flag. A raised
        // flag stays up here.
        hazards.guardAttackMoves = std::max(hazards.guardAttackMoves, 1) - 1;
        hazards.guardAttackFlag = hazards.guardAttackFlag || hazards.guardAttackMoves == 0;
    }
}

void Boss::leave() {
    for (const Cell cell : WINDOW_CELLS) {
        if (board_.at(cell).underBoss()) {
            board_.edit(cell).code = layout_code::GEM;
        }
    }
    board_.measure();
    events_.add(event::BossLeft{});
}

void Boss::wound(int life) {
    // Read before the goal advances, so that hits after the defeat do not report it again.
    const bool wasAlive = !play_.goal.met();
    Scorekeeper(play_).advanceGoal(GameMode::Boss, life);
    if (!play_.goal.met()) {
        events_.add(event::BossHit{});
    } else if (wasAlive) {
        play_.timeline.bossFade.emplace(play_.timings.bossFadeDelay, play_.timings.bossFade).begin(play_.now);
        events_.add(event::BossDefeated{});
    }
}

} // namespace lumora::rules
