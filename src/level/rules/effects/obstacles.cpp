/*
 * Takes obstacles apart one layer at a time. peel() picks the branch by the kind of object, sends
 * an event that carries the gem as it was, and then weakens or removes it through GemChanger.
 * Blockers and ice are edited directly on the board. countLayer() reports guards, cages and ice to
 * the goal, while releaseItems() clears falling items and dummies from the exits.
 */
#include "level/rules/effects/obstacles.hpp"

#include "level/rules/effects/gem_changer.hpp"
#include "level/rules/points.hpp"
#include "level/rules/turn/scorekeeper.hpp"

namespace lumora::rules {

void Obstacles::peel(Cell cell) {
    // The cell must hold a gem. It is copied because the change overwrites it, while the old type
    // is still needed for the score.
    const Gem gem = *board_.gem(cell);
    if (gem.isChained()) {
        const bool last = gem.subType == SubType::Chain1;
        events_.add(event::ObstacleHit{cell, gem, last});
        GemChanger(play_).changeSubType(cell, last ? SubType::Plain : gem.subType + -1);
    } else if (gem.isLava()) {
        events_.add(event::ObstacleHit{cell, gem, false});
        GemChanger(play_).change(cell, layout_code::LAVA_B, SubType::Plain);
        play_.hazards.lavaBornFlagB = false;
    } else {
        gem.isCaged() ? peelCage(cell, gem) : peelSolid(cell, gem);
        // Only this branch scores; a chain or lava loses its layer without points here.
        Scorekeeper(play_).addScore(points::OBSTACLE_LAYER, cell, gem.type);
    }
}

void Obstacles::peelSolid(Cell cell, const Gem& gem) {
    // The type itself encodes the layers: these three are the last of their kind, and any other
    // type steps down by one.
    const bool last =
        gem.type == layout_code::BOX || gem.type == layout_code::TOTEM || gem.type == layout_code::SHIELD;
    events_.add(event::ObstacleHit{cell, gem, last});
    if (last) {
        GemChanger(play_).remove(cell);
    } else {
        GemChanger(play_).change(cell, gem.type - 1, gem.subType);
    }
    if (gem.isGuard()) {
        countLayer(GameMode::Guards, last);
    }
}

void Obstacles::peelCage(Cell cell, const Gem& gem) {
    const bool last = gem.subType == SubType::Cage1;
    events_.add(event::ObstacleHit{cell, gem, last});
    if (last) {
        GemChanger(play_).remove(cell);
    } else {
        GemChanger(play_).changeSubType(cell, gem.subType + -1);
    }
    countLayer(GameMode::Cages, last);
}

void Obstacles::peelBlocker(Cell cell, double delay) {
    Blocker& blocker = board_.edit(cell).blocker;
    events_.add(event::BlockerHit{cell, blocker});
    if (blocker.layers() == 1) {
        play_.timeline.removals.push_back(
            {std::exchange(blocker, {}), cell, Span(delay, play_.timings.removal)});
        return;
    }
    --blocker.type;
    const bool oddSquare = (board_.scrollY() + cell.y + cell.x) % 2 != 0;
    // A second hit replaces a wobble that is still running, so a cell never has two at once.
    std::erase_if(play_.timeline.wobbles, [cell](const Wobble& wobble) { return wobble.cell == cell; });
    play_.timeline.wobbles.push_back({cell, oddSquare ? 1 : -1, Span(delay, play_.timings.blockerWobble)});
}

void Obstacles::breakIce(Cell cell) {
    if (board_.at(cell).ice == 0) {
        return;
    }
    const int layersLeft = --board_.edit(cell).ice;
    events_.add(event::IceBroken{cell, layersLeft});
    // Ice of 2 goes to 1 and only the layer is counted; the next hit leaves 0 and also advances
    // the goal.
    countLayer(GameMode::Ice, layersLeft == 0);
    Scorekeeper(play_).addFloorScore(points::ICE, cell);
}

std::vector<Cell> Obstacles::itemsAtExits() const {
    if (!inMode(GameMode::Falling)) {
        return {};
    }
    std::vector<Cell> cells = board_.exitCells();
    std::erase_if(cells, [this](Cell cell) {
        const Gem* gem = board_.freeGem(cell);
        return !gem || !(gem->isFallingItem() || gem->isDummy());
    });
    return cells;
}

void Obstacles::releaseItems() {
    // The exits are listed before the first removal, so emptying cells does not disturb the loop.
    // A dummy leaves without advancing the goal.
    for (const Cell cell : itemsAtExits()) {
        const Gem item = *board_.gem(cell);
        GemChanger(play_).remove(cell);
        events_.add(event::ItemLeft{cell, item});
        if (item.isFallingItem()) {
            ++play_.supply.fallingBornCount;
            play_.supply.fallingBornDelay = 1;
            Scorekeeper(play_).advanceGoal(GameMode::Falling);
        }
    }
}

void Obstacles::countLayer(GameMode task, bool last) {
    play_.goal.count(task, 0, 1);
    if (last) {
        Scorekeeper(play_).advanceGoal(task);
    }
}

} // namespace lumora::rules
