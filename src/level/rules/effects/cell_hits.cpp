/*
 * Turns a hit on one cell into changes of the board, events and score. `hit` finds what stands in
 * the way, and `hitObject` peels it, queues it or has it destroyed. A hit from a match goes on
 * through `hitNeighbours`, whose own hits lack `fromCombo` and so reach no further.
 */
#include "level/rules/effects/cell_hits.hpp"

#include "level/rules/effects/gem_changer.hpp"
#include "level/rules/effects/obstacles.hpp"
#include "level/rules/effects/water.hpp"
#include "level/rules/hazards/boss.hpp"
#include "level/rules/points.hpp"
#include "level/rules/turn/scorekeeper.hpp"

namespace lumora::rules {

void CellHits::hit(Cell cell, Hit hit) {
    if (board_.at(cell).blocker) {
        // `hitBlocker` stands first because a dry hit must peel the blocker too; the water gets on
        // only if the last layer went.
        hit.water = hitBlocker(cell, hit.delay) && hit.water;
    } else if (board_.at(cell).underBoss()) {
        Boss(play_).hit(Boss::Blow::Direct);
    } else if (board_.gem(cell) && hitObject(cell, hit)) {
        Obstacles(play_).breakIce(cell);
    }
    if (hit.water) {
        Water(play_).spread(cell, hit.delay);
    }
}

void CellHits::makeSpecial(Cell cell, SubType special, bool water) {
    const SubType before = board_.gem(cell)->subType;
    if (isSpecial(before)) {
        // Queues the old special under its own subtype before the new one overwrites it.
        hit(cell, {.fromCombo = true, .water = board_.at(cell).water});
    }
    const bool allowed = clearForSpecial(cell);
    hitNeighbours(cell);
    if (allowed) {
        GemChanger(play_).changeSubType(cell, special);
        // From now on `hitObject` passes this gem by, though the ice under it still takes the hit.
        board_.gem(cell)->dontDelete = true;
        if (before != special) {
            Obstacles(play_).breakIce(cell);
        }
    }
    if (water) {
        Water(play_).spread(cell);
    }
}

bool CellHits::hitBlocker(Cell cell, double delay) {
    // Copied before the peeling: a count of one then means that the blocker is gone now, two that
    // a layer is left.
    const Blocker blocker = board_.at(cell).blocker;
    Obstacles(play_).peelBlocker(cell, delay);
    return !blocker.isKindA() && blocker.layers() == 1;
}

bool CellHits::hitObject(Cell cell, Hit hit) {
    const Gem gem = *board_.gem(cell);
    if (gem.dontDelete) {
        return true;
    }
    if (gem.useCounter()) {
        Obstacles(play_).peel(cell);
        // Only `Cage1` lets the hit through to the ice. With any other counter it ends here, and
        // even a hit from a match does not reach the neighbours.
        return gem.subType == SubType::Cage1;
    }
    if (isSpecial(gem.subType) && !hit.withoutEffect) {
        queueSpecial(cell, gem);
    } else if (gem.canCombo() || gem.isLava()) {
        destroy(cell, hit);
    }
    if (hit.fromCombo) {
        hitNeighbours(cell);
    }
    return !gem.isStone();
}

void CellHits::queueSpecial(Cell cell, const Gem& gem) {
    std::vector<Special>& queue = play_.chain.queue;
    // A special that is hit again while it waits is not queued twice.
    if (std::ranges::find(queue, cell, &Special::cell) == queue.end()) {
        queue.push_back({cell, gem.type, gem.subType});
    }
}

void CellHits::destroy(Cell cell, Hit hit) {
    const Gem gem = *board_.gem(cell);
    const bool wanted = gem.hasColor() && play_.params.wantedColors[gem.type];
    GemChanger(play_).remove(cell, hit.delay);
    events_.add(event::GemRemoved{cell, gem, wanted});

    Scorekeeper scorekeeper(play_);
    scorekeeper.collectCargo(gem);
    if (gem.isLava()) {
        (gem.type == layout_code::LAVA_A ? play_.hazards.lavaBornFlagA : play_.hazards.lavaBornFlagB) = false;
        scorekeeper.advanceGoal(GameMode::Lava);
    }
    if (wanted) {
        scorekeeper.advanceGoal(GameMode::Colors);
    }
    if (gem.hasColor()) {
        ++play_.stats.colors[gem.type];
    }
    ++play_.turn.deletedGemsCounter;
    const bool task = gem.subType == SubType::Tag || gem.isLava();
    scorekeeper.addScore((task ? points::TASK_GEM : points::GEM) + hit.scoreAdd, cell, gem.type);
}

void CellHits::hitNeighbours(Cell cell) {
    for (const Cell step : {LEFT, RIGHT, UP, DOWN}) {
        const Cell neighbour = cell + step;
        const Gem* gem = board_.freeGem(neighbour);
        const Square& square = board_.at(neighbour);
        if (square.blocker.isKindA() ||
            (gem && (gem->isBox() || gem->isGuard() || gem->isLava() || gem->isShield()))) {
            hit(neighbour);
        } else if (square.underBoss() && !square.blocker) {
            Boss(play_).hit(Boss::Blow::Beside);
        }
    }
}

bool CellHits::clearForSpecial(Cell cell) {
    const Gem gem = *board_.gem(cell);
    // `Chain1` does not hold the gem back; any other counter is hit instead, and no special is
    // made.
    if (gem.useCounter() && gem.subType != SubType::Chain1) {
        hit(cell, {.fromCombo = true});
        return false;
    }
    // Collected here because the gem is changed rather than destroyed, and so does not pass
    // through `destroy`, which collects it otherwise.
    Scorekeeper(play_).collectCargo(gem);
    return gem.subType != SubType::NeverChangedByMatch;
}

} // namespace lumora::rules
