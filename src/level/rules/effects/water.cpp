/*
 * Floods a cell if nothing in it keeps water out, and lets each newly wet cell in the open count
 * once for goal and score.
 */
#include "level/rules/effects/water.hpp"

#include "level/rules/points.hpp"
#include "level/rules/turn/scorekeeper.hpp"

namespace lumora::rules {

bool Water::canTake(Cell cell) const {
    const Square& square = board_.at(cell);
    const std::optional<Gem>& gem = square.gem;
    const bool sealed =
        gem && (gem->isShield() || gem->isBox() || gem->isStone() || gem->isFiller() || gem->isChained());
    return square.playable() && !square.blocker && !sealed;
}

void Water::spread(Cell cell, double delay) {
    if (!canTake(cell)) {
        return;
    }
    Square& square = board_.edit(cell);
    // The old value keeps a cell that is already wet from counting again.
    const bool wasDry = !std::exchange(square.water, true);
    // Under a platform the water only passes through.
    if (!wasDry || square.platform) {
        return;
    }
    // Only the tile waits for the delay; goal and points follow at once.
    if (delay > 0) {
        play_.timeline.waterSpawns.push_back({cell, Span(delay, 0)});
    } else {
        events_.add(event::WaterDrawn{cell});
    }
    Scorekeeper scorekeeper(play_);
    scorekeeper.advanceGoal(GameMode::Water);
    scorekeeper.addFloorScore(points::WATER, cell);
}

} // namespace lumora::rules
