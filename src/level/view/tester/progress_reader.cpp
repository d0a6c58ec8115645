/*
 * Reduces a board to the numbers that the level tester weighs: a LevelProgress, with amounts in
 * `data` and their weights in `matrix`. Obstacles and specials are split between two sides, by
 * whether the cell has ice or water under it. The weights are set first, from the level's mode and
 * factors; then come the goal's counter, the obstacles in the window and the specials. Each call
 * must start from a new LevelProgress, because weights are scaled in place and counts are added to
 * what is there.
 */
#include "level/view/tester/progress_reader.hpp"

namespace lumora {
namespace {

using rules::Board;
using rules::Cell;
using rules::Gem;
using rules::SubType;
using enum LevelProgress::Key;
using enum LevelProgress::Side;

constexpr double FAVOUR = 1.5;
constexpr double IN_THE_WAY = 6.5;
constexpr double BLOCKER_IN_WATERS_WAY = 3.3;
constexpr double POINTS_PER_GEM = 20;
constexpr double BOSS_WORTH = 50;
constexpr int STONE_HEIGHT = 101;
constexpr int UNBORN_ITEM_DISTANCE = 72;

/// By the two subtypes, from 1.
constexpr int PAIR_CLASSES[6][6] = {{0, 0, 0, 0, 2, 2}, {0, 0, 0, 0, 2, 2}, {0, 0, 1, 0, 2, 2},
                                    {0, 0, 0, 1, 2, 2}, {2, 2, 2, 2, 3, 3}, {2, 2, 2, 2, 3, 4}};

LevelProgress::Key after(LevelProgress::Key first, int steps) {
    return static_cast<LevelProgress::Key>(first + steps);
}

// Counts from 0 at VerticalLine. It indexes PAIR_CLASSES and is also the step from
// BOOSTER_VERTICAL to the key of that special, so the subtypes and the keys must keep the same
// order.
int specialIndex(const Gem& gem) {
    return static_cast<int>(gem.subType) - static_cast<int>(SubType::VerticalLine);
}

/// The hits that it takes to clear a cell of it.
int layersOf(const Gem& gem) {
    // The layers are coded in the type, one code for each: BOX itself is one layer and BOX + 2 is
    // three. Chains do the same with the subtype, from Chain1.
    if (gem.isBox() || gem.isShield()) {
        return gem.type - (gem.isBox() ? layout_code::BOX : layout_code::SHIELD) + 1;
    }
    return gem.isChained() ? static_cast<int>(gem.subType) - static_cast<int>(SubType::Chain1) + 1 : 1;
}

/// What stands between a cell and the bottom of its column.
int heightOf(const Board& board, Cell cell) {
    int height = 0;
    for (int y = cell.y + 1; y <= board.column(cell.x).lastY; ++y) {
        const rules::Square& square = board.at({cell.x, y});
        height += square.blocker.layers();
        if (square.gem) {
            // A stone is not counted by layers: one of them outweighs a whole unborn item, so a
            // way blocked by a stone looks far longer than one blocked by boxes.
            height += square.gem->isStone() ? STONE_HEIGHT : layersOf(*square.gem);
        }
    }
    return height;
}

int fallingDistance(const rules::Play& play) {
    // Each missing item is first charged the fixed distance, and one that is already in the window
    // then swaps that charge for its real height. With 3 missing and one of them in the window at
    // height 5, the sum is 216 + 5 - 72 = 149.
    int distance = UNBORN_ITEM_DISTANCE * toInt(play.goal().missing());
    for (const Cell cell : rules::WINDOW_CELLS) {
        if (const Gem* gem = play.board().gem(cell); gem != nullptr && gem->isFallingItem()) {
            distance += heightOf(play.board(), cell) - UNBORN_ITEM_DISTANCE;
        }
    }
    return distance;
}

int lavaWeight(const Board& board) {
    int weight = 0;
    for (const Cell cell : rules::WINDOW_CELLS) {
        if (const Gem* gem = board.gem(cell); gem != nullptr && gem->isLava()) {
            weight += (gem->type == layout_code::LAVA_UPGRADED ? 2 : 1) + board.at(cell).blocker.layers();
        }
    }
    return weight;
}

// The direction differs by mode: the score and the damage to the boss grow as the play gets on,
// while the falling distance and the lava shrink. setWeights turns the sign for those two.
double goalCounter(const rules::Play& play) {
    using enum GameMode;
    const rules::Goal& goal = play.goal();
    switch (goal.mode) {
    case Score: return play.score() / POINTS_PER_GEM;
    case Falling: return fallingDistance(play);
    case Lava: return lavaWeight(play.board());
    case Boss: return BOSS_WORTH * (1 - goal.bossLife() / goal.bossLifeMax);
    case Ice:
    case Cages:
    case Guards: return goal.counterFull;
    default: return goal.counter;
    }
}

/// `open` is the side on which the level's work is still to be done.
void favour(LevelProgress& progress, LevelProgress::Side open, double blockersInTheWay) {
    const LevelProgress::Side done = open == OVER_EMPTY ? OVER_OBJECT : OVER_EMPTY;
    for (const LevelProgress::Key key : {BOXES, SHIELDS, CHAINS, BLOCKERS}) {
        // The side with work left gains twice, by FAVOUR and by the factor for being in the way:
        // 1.5 * 6.5 = 9.75 times the weight, or 1.5 * 3.3 = 4.95 for blockers in a water level.
        // The finished side drops to two thirds. Stones get fixed weights instead.
        progress.matrix(key, done) /= FAVOUR;
        progress.matrix(key, open) *= FAVOUR * (key == BLOCKERS ? blockersInTheWay : IN_THE_WAY);
    }
    progress.matrix(STONES, done) = LevelProgress::STONES_MIN_K;
    progress.matrix(STONES, open) = LevelProgress::STONES_MAX_K;
}

void setWeights(LevelProgress& progress, const LevelData& level) {
    // In the order of the keys from BOOSTER_VERTICAL on, since the loop below finds the key by
    // position. A factor that the level leaves out counts as 1 and changes nothing.
    const std::array factors{level.aiBoosterVerticalK, level.aiBoosterHorizontalK, level.aiBoosterFireballK,
                             level.aiBoosterDynamiteK};
    for (int index = 0; index < std::ssize(factors); ++index) {
        for (const LevelProgress::Side side : {OVER_EMPTY, OVER_OBJECT}) {
            progress.matrix(after(BOOSTER_VERTICAL, index), side) *= factors[index].value_or(1);
        }
    }

    if (level.gameMode == GameMode::Falling || level.gameMode == GameMode::Lava) {
        progress.matrix(GLOBAL) *= -1;
    } else if (level.gameMode == GameMode::Ice) {
        // Ice has to be removed, so the work is where the floor still has it. Water has to spread,
        // so there the work is on the cells without it.
        favour(progress, OVER_OBJECT, IN_THE_WAY);
    } else if (level.gameMode == GameMode::Water) {
        favour(progress, OVER_EMPTY, BLOCKER_IN_WATERS_WAY);
        // A special that stands in water carries it along.
        for (auto key = BOOSTER_VERTICAL; LevelProgress::isSpecial(key); key = after(key, 1)) {
            progress.matrix(key, OVER_OBJECT) *= FAVOUR;
            progress.matrix(key, OVER_EMPTY) /= FAVOUR;
        }
    }
}

bool hasFloor(const Board& board, Cell cell) {
    return board.at(cell).ice > 0 || board.at(cell).water;
}

LevelProgress::Side sideOf(bool overObject) {
    return overObject ? OVER_OBJECT : OVER_EMPTY;
}

void countObstacle(LevelProgress& progress, const Board& board, Cell cell, const Gem& gem) {
    const bool floor = hasFloor(board, cell);
    if (gem.isBox() || gem.isShield() || gem.isChained()) {
        progress.data(gem.isBox()      ? BOXES
                      : gem.isShield() ? SHIELDS
                                       : CHAINS,
                      sideOf(floor)) += layersOf(gem);
    } else if (gem.isStone() && gem.type != layout_code::STONE) {
        // A stone earns its weight by being moved out of the way, so it counts on the other side.
        ++progress.data(STONES, sideOf(!floor));
    } else if (gem.isDummy()) {
        ++progress.data(DUMMY);
    } else if (gem.subType == SubType::Bomb) {
        // Full weight up to a counter of 4, then less the longer the bomb has left: a counter of 8
        // gives 0.5 to the power 1.75, about 0.3. The test also keeps a counter of 0 out of the
        // division.
        progress.data(BOMBS_COUNTER) += gem.counter <= 3 ? 1 : std::pow(4.0 / gem.counter, 1.75);
    } else if (gem.subType == SubType::BlackBomb) {
        const int height = heightOf(board, cell);
        // The nearer the bottom, the heavier: heights up to 2 give 1, and a height of 8 gives
        // about 0.35.
        progress.data(BOMBS_BLACK) += height <= 1 ? 1 : std::pow(2.0 / height, 0.75);
    }
}

void countSpecials(LevelProgress& progress, const Board& board) {
    const auto isSpecial = [](const Gem& gem) { return rules::isSpecial(gem.subType); };
    for (const Cell cell : board.freeCells(isSpecial)) {
        const int kind = specialIndex(*board.gem(cell));
        ++progress.data(after(BOOSTER_VERTICAL, kind), sideOf(hasFloor(board, cell)));
        // Looking only down and right meets each pair of neighbours once, from its upper or left
        // member. Three specials in a row make two pairs.
        for (const Cell next : {cell + rules::DOWN, cell + rules::RIGHT}) {
            if (const Gem* partner = board.freeGem(next); partner != nullptr && isSpecial(*partner)) {
                // A pair counts as over the floor when either of its cells is.
                ++progress.data(after(BOOSTER_PAIRS_CLASS0, PAIR_CLASSES[kind][specialIndex(*partner)]),
                                sideOf(hasFloor(board, cell) || hasFloor(board, next)));
            }
        }
    }
}

} // namespace

LevelProgress calculateDetailedProgress(const rules::Play& play, const LevelData& level, bool isStart) {
    const Board& board = play.board();
    LevelProgress progress;
    setWeights(progress, level);
    progress.data(GLOBAL) = goalCounter(play);
    for (const Cell cell : rules::WINDOW_CELLS) {
        // Outside the test for a gem, because a blocker counts on a cell that holds none as well.
        progress.data(BLOCKERS, sideOf(hasFloor(board, cell))) += board.at(cell).blocker.layers();
        if (const Gem* gem = board.gem(cell)) {
            countObstacle(progress, board, cell, *gem);
        }
    }
    countSpecials(progress, board);
    progress.data(GEMS_CREATED) = isStart ? 0 : play.gemsCreated();
    return progress;
}

} // namespace lumora
