/*
 * Puts a number on the position that follows a trial move, so that the moves of one turn can be
 * compared. The constructor surveys the board before the move and notes the target cells and the
 * highest gem id. `worth` then adds up the goal's progress, the place of the swap and what is left
 * on the board afterwards, where remaining work and obstacles count against the move. The object
 * holds a reference to the play it was built from, so that play must outlive it and stay as it
 * was.
 */
#include "bots/appraisal.hpp"

#include <algorithm>
#include <iterator>

namespace lumora::bots {

using namespace rules;

namespace {

constexpr double WIN = 10000;
constexpr double DEFEAT = 1000;
constexpr double OBSTACLE_LAYER = 0.6;
constexpr double SHIELD_LAYER = 0.3;
constexpr double ITEM_ROW = 1.5;
constexpr double BLACK_BOMB_NEARNESS = 30;
constexpr double BOMB_URGENCY = 60;
constexpr double TIME_GEM = 2;
/// Added to a target for each side from which no match can come.
constexpr double SHELTERED_SIDE = 0.6;
constexpr double STEP_FROM_TARGET = 0.25;
/// Low moves stir more of the board.
constexpr double ROW_OF_DEPTH = 0.04;
constexpr double POINT_IN_SCORE_LEVEL = 0.02;

// The worth of one on the goal's counter. `goalWorth` adds the product, so a higher counter makes
// a better position.
double goalStep(GameMode mode) {
    switch (mode) {
    case GameMode::Falling: return 6;
    case GameMode::Tags: return 3;
    case GameMode::Lava: return 1.5;
    case GameMode::Colors: return 0.6;
    case GameMode::Boss: return 1;
    default: return 0; // counted cell by cell, the awkward ones first
    }
}

double specialWorth(SubType subType) {
    switch (subType) {
    case SubType::VerticalLine:
    case SubType::HorizontalLine:
    case SubType::Dynamite: return 2;
    case SubType::Cross: return 3;
    case SubType::Diamond:
    case SubType::Repainter: return 5;
    default: return 0;
    }
}

int layersAbove(SubType subType, SubType first) {
    // Relies on the layers following one another in the enum: the first counts as 1, the one two
    // places on as 3.
    return static_cast<int>(subType) - static_cast<int>(first) + 1;
}

/// The hits that the goal still needs in this very cell.
double workLeft(const Square& square, GameMode mode) {
    constexpr double HIT_ON_CAGE = 2.5;
    constexpr double HIT_ON_TOTEM = 2;
    constexpr double HIT_ON_LAVA = 0.5;
    if (mode == GameMode::Water) {
        const bool counted = square.playable() && square.hasTile() && square.code != layout_code::STONE;
        return counted && !square.platform && !square.water ? 1 : 0;
    }
    if (!square.gem) {
        return square.ice;
    }
    const Gem& gem = *square.gem;
    // The first match decides. A gem in the second cage layer counts 2.5 * 2 = 5, and ice under it
    // is not added until the cage is gone.
    if (gem.isCaged()) {
        return HIT_ON_CAGE * layersAbove(gem.subType, SubType::Cage1);
    }
    if (gem.isGuard()) {
        return HIT_ON_TOTEM * (gem.type - layout_code::TOTEM + 1);
    }
    if (gem.isLava()) {
        return HIT_ON_LAVA * (gem.type == layout_code::LAVA_UPGRADED ? 3 : 1);
    }
    return square.ice;
}

double awkwardness(const Board& board, Cell cell) {
    // Runs from 1 with four playable neighbours to 1 + 4 * 0.6 = 3.4 with none.
    double weight = 1;
    for (const Cell side : {LEFT, RIGHT, UP, DOWN}) {
        weight += board.at(cell + side).playable() ? 0 : SHELTERED_SIDE;
    }
    return weight;
}

/// The cells through which an object still has to fall.
std::vector<Cell> wayDown(const Board& board, Cell cell) {
    std::vector<Cell> way;
    // Gaps are stepped over rather than ending the way. The result is empty when no playable cell
    // lies below.
    for (Cell below = cell + DOWN; below.y <= board.column(cell.x).lastY; below = below + DOWN) {
        if (board.at(below).playable()) {
            way.push_back(below);
        }
    }
    return way;
}

double itemWork(const Board& board, Cell cell) {
    double work = 0;
    for (const Cell below : wayDown(board, cell)) {
        const Gem* gem = board.freeGem(below);
        // A cell costs one more unless it holds a free gem that can fall. Two open cells, one of
        // them blocked, come to 1 + 2 = 3.
        work += awkwardness(board, below) + (gem != nullptr && gem->canFall() ? 0 : 1);
    }
    return work;
}

bool isTarget(const Square& square, GameMode mode) {
    return workLeft(square, mode) > 0 || (mode == GameMode::Boss && square.underBoss()) ||
           (square.gem && square.gem->subType == SubType::Tag);
}

} // namespace

Appraisal::Appraisal(const Play& before) : before_(before) {
    for (const Cell cell : WINDOW_CELLS) {
        const Square& square = before.board().at(cell);
        if (isTarget(square, before.goal().mode)) {
            targets_.push_back(cell);
        }
        if (square.gem && square.gem->isFallingItem()) {
            // An item's targets are the cells below it, not its own. A cell may be listed twice,
            // which changes nothing, since `placeWorth` only takes the smallest distance.
            std::ranges::copy(wayDown(before.board(), cell), std::back_inserter(targets_));
        }
        if (square.gem) {
            newestGem_ = std::max(newestGem_, square.gem->id);
        }
    }
}

double Appraisal::worth(Swap swap, const Play& after) const {
    if (after.goal().met()) {
        return WIN;
    }
    const Board& board = after.board();
    double total = goalWorth(after) + placeWorth(swap);
    for (const Cell cell : WINDOW_CELLS) {
        const Square& square = board.at(cell);
        if (const double work = workLeft(square, after.goal().mode); work > 0) {
            total -= work * awkwardness(board, cell);
        }
        total -= OBSTACLE_LAYER * square.blocker.layers();
        // The id test covers only what a gem is worth as an object; the work above is counted
        // whichever gem lies there.
        if (square.gem && square.gem->id <= newestGem_) {
            total += objectWorth(board, cell);
        }
    }
    return total;
}

double Appraisal::goalWorth(const Play& after) const {
    const Goal& goal = after.goal();
    if (goal.mode == GameMode::Score) {
        // Points alone count here: 500 of them give 10.
        return after.score() * POINT_IN_SCORE_LEVEL;
    }
    return goal.counter * goalStep(goal.mode) - (after.outcome() == Outcome::Lost ? DEFEAT : 0);
}

double Appraisal::objectWorth(const Board& board, Cell cell) const {
    // The cell must hold a gem, which `worth` checks before it calls. The tests below run in order
    // and the first that fits decides.
    const Gem& gem = *board.gem(cell);
    if (gem.isPlain()) {
        return 0;
    }
    if (gem.isBox()) {
        return -OBSTACLE_LAYER * (gem.type - layout_code::BOX + 1);
    }
    if (gem.isShield()) {
        return -SHIELD_LAYER * (gem.type - layout_code::SHIELD + 1);
    }
    if (gem.isChained()) {
        return -OBSTACLE_LAYER * layersAbove(gem.subType, SubType::Chain1);
    }
    if (gem.isFallingItem()) {
        return -ITEM_ROW * itemWork(board, cell);
    }
    if (gem.subType == SubType::BlackBomb) {
        const auto cells = static_cast<double>(wayDown(board, cell).size());
        // The penalty grows as the bomb sinks: 10 cells to go cost 3, 2 cells cost 15, and none
        // costs as much as a defeat.
        return cells == 0 ? -DEFEAT : -BLACK_BOMB_NEARNESS / cells;
    }
    if (gem.subType == SubType::Bomb && !board.at(cell).blocker) {
        // A counter of 5 costs 60 / 25 + 1 = 3.4 and a counter of 2 costs 16. Under a blocker the
        // bomb passes this test by and ends up worth 0.
        return gem.counter <= 1 ? -DEFEAT : -BOMB_URGENCY / (gem.counter * gem.counter) - 1;
    }
    if (gem.subType == SubType::TimeBonus) {
        return -TIME_GEM;
    }
    // A special that is never fired is worth nothing.
    const bool lastMove = !before_.limit().timed() && before_.limit().movesLeft() <= 1;
    // The limit is that of the play before the move, so a special made by the last move earns
    // nothing. A timed level has no last move.
    return lastMove ? 0 : specialWorth(gem.subType);
}

double Appraisal::placeWorth(Swap swap) const {
    // Without targets the distance is 0 and costs nothing. Otherwise a swap that ends 5 rows from
    // the entry and 3 steps from a target gets 0.2 - 0.75 = -0.55.
    int nearest = targets_.empty() ? 0 : FIELD_SIZE_W + FIELD_SIZE_H;
    for (const Cell target : targets_) {
        nearest = std::min({nearest, stepsBetween(swap.start, target), stepsBetween(swap.end, target)});
    }
    const int depth = std::abs(swap.end.y - before_.board().column(swap.end.x).entryY());
    return ROW_OF_DEPTH * depth - STEP_FROM_TARGET * nearest;
}

} // namespace lumora::bots
