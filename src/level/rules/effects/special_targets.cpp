/*
 * Builds the target list of one special through chained calls, which append to targets_ until
 * take() moves the list out. Lines and squares start from a cell and can give each target a delay
 * that grows with distance. Colour lists scan the window through where() and leave the delay at
 * its default. The order of the calls is the order of the hits, unless shuffle() mixes what has
 * been gathered so far.
 */
#include "level/rules/effects/special_targets.hpp"

#include "level/rules/effects/water.hpp"
#include "level/rules/model/draws.hpp"

namespace lumora::rules {

template <typename Test>
SpecialTargets& SpecialTargets::where(Test test) {
    for (const Cell cell : WINDOW_CELLS) {
        if (test(cell)) {
            targets_.push_back({cell, water_});
        }
    }
    return *this;
}

SpecialTargets& SpecialTargets::vertical(Cell from, Pace pace) {
    ray(from, UP, pace);
    ray(from, DOWN, pace);
    return *this;
}

SpecialTargets& SpecialTargets::horizontal(Cell from, Pace pace) {
    ray(from, LEFT, pace);
    ray(from, RIGHT, pace);
    return *this;
}

SpecialTargets& SpecialTargets::square(Cell centre, int radius) {
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            const Cell cell = centre + Cell{dx, dy};
            if (cell != centre && board_.at(cell).hasTile()) {
                // With radius 1 the straight neighbours are hit after one blastStep and the
                // corners after about 1.41. Water is decided for each cell alone, not carried
                // along as in ray().
                targets_.push_back({cell, water_ && Water(play_).canTake(cell),
                                    play_.timings.blastStep * std::sqrt(dx * dx + dy * dy)});
            }
        }
    }
    return *this;
}

SpecialTargets& SpecialTargets::diamondColor(Cell diamond, int color) {
    if (!isColor(color)) {
        color = colorAround(diamond, 0);
    }
    // Captures `color` by reference, so the test follows the new colour picked below. A colour of
    // 0 matches nothing, and a window without colours gives an empty list.
    const auto ofColor = [&](Cell cell) { return color != 0 && board_.matchType(cell) == color; };
    if (std::ranges::none_of(WINDOW_CELLS, ofColor)) {
        const auto first =
            std::ranges::find_if(WINDOW_CELLS, [this](Cell cell) { return isColor(board_.matchType(cell)); });
        color = first != WINDOW_CELLS.end() ? board_.matchType(*first) : 0;
    }
    return where(ofColor);
}

SpecialTargets& SpecialTargets::repaintColor(const Special& repainter, int color) {
    if (color == repainter.type) {
        color = colorAround(repainter.cell, repainter.type);
    }
    // Reached with 0 either as the colour asked for or after a vain search round the cell; the
    // whole window is then searched. If that fails too, nothing is listed.
    if (color == 0) {
        color = colorAnywhere(repainter.type);
    }
    return where(
        [&](Cell cell) { return color != 0 && cell != repainter.cell && repaintableColor(cell) == color; });
}

SpecialTargets& SpecialTargets::plainOfColor(int color) {
    return where([&](Cell cell) {
        const Gem* gem = board_.freeGem(cell);
        return gem && gem->isPlain() && gem->type == color;
    });
}

SpecialTargets& SpecialTargets::everyGemBut(Cell first, Cell second) {
    return where([&](Cell cell) { return cell != first && cell != second && board_.matchType(cell) != 0; });
}

SpecialTargets& SpecialTargets::everyColorGemBut(Cell first, Cell second) {
    return where(
        [&](Cell cell) { return cell != first && cell != second && isColor(board_.matchType(cell)); });
}

SpecialTargets& SpecialTargets::shuffle() {
    targets_ = shuffled(play_.random, std::move(targets_));
    return *this;
}

void SpecialTargets::ray(Cell from, Cell step, Pace pace) {
    const double delayStep = pace == Pace::Travelling ? play_.timings.blastStep : 0;
    // The first tile is hit after one step, the second after two. Cells without a tile are passed
    // over and add no delay.
    double delay = delayStep;
    bool water = water_;
    for (Cell cell = from + step; cell.inWindow(); cell = cell + step) {
        if (!board_.at(cell).hasTile()) {
            continue;
        }
        targets_.push_back({cell, water, delay});
        // A free shield or stone still takes the hit, but shelters everything behind it.
        if (const Gem* gem = board_.freeGem(cell); gem && (gem->isShield() || gem->isStone())) {
            return;
        }
        // Worked out after the push, so it holds from the next tile on. A cell that cannot take
        // water stops it, and a wet cell supplies it: a dry blast that crosses one wets the tile
        // behind.
        water = (water && Water(play_).canTake(cell)) || board_.at(cell).water;
        delay += delayStep;
    }
}

int SpecialTargets::repaintableColor(Cell cell) const {
    const Gem* gem = board_.reachableGem(cell);
    const bool repaintable = gem && gem->hasColor() && gem->subType != SubType::Repainter &&
                             gem->subType != SubType::NeverRepainted;
    return repaintable ? gem->type : 0;
}

int SpecialTargets::colorAround(Cell centre, int except) const {
    // Goes row by row from the upper left, diagonals included, and the first colour that fits
    // wins.
    for (const Cell step : {UP + LEFT, UP, UP + RIGHT, LEFT, RIGHT, DOWN + LEFT, DOWN, DOWN + RIGHT}) {
        if (const int color = repaintableColor(centre + step); color != 0 && color != except) {
            return color;
        }
    }
    return 0;
}

int SpecialTargets::colorAnywhere(int except) const {
    for (const Cell cell : WINDOW_CELLS) {
        if (const int color = repaintableColor(cell); color != 0 && color != except) {
            return color;
        }
    }
    return 0;
}

} // namespace lumora::rules
