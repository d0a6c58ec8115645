/*
 * Works out which cells of a board plan can hold a gem, and which of those no refill or no water
 * can reach. Both searches share one routine, which begins with no cell joined and puts a rule to
 * the remaining cells until a pass adds none. The plan is held by reference and must outlive the
 * object.
 */
#include "check/terrain.hpp"

#include <algorithm>

namespace lumora::level_tool {

using namespace rules;

namespace {

bool anyCell(Cell) {
    return true;
}

/// What stays where it is until a hit breaks it.
bool holdsFast(const PlannedCell& cell) {
    using namespace layout_code;
    const int code = cell.code;
    return cell.blocker || code < 0 || isOf(code, BOX) || isOf(code, TOTEM) || isOf(code, CAGE) ||
           isOf(code, CHAIN) || code == LAVA_A || code == LAVA_B || code == LAVA_UPGRADED ||
           (code >= STONE && code <= STONE_FREE);
}

} // namespace

Terrain::Terrain(const BoardPlan& plan, Obstacles obstacles) : plan_(plan), obstacles_(obstacles) {
    for (int y = 0; y < plan.height; ++y) {
        for (int x = 0; x < FIELD_SIZE_W; ++x) {
            if (isOpen({x, y})) {
                openCells_.push_back({x, y});
            }
        }
    }
}

std::vector<Cell> Terrain::starvedCells() const {
    return leftOut([this](Cell cell, const CellTest& fed) { return isFed(cell, fed); });
}

std::vector<Cell> Terrain::dryCells() const {
    return leftOut([this](Cell cell, const CellTest& wet) {
        return plan_.at(cell).water || inRunWith(cell, wet) || inLineWith(cell, wet);
    });
}

// The cell itself need not be open: a fixed cell is in no run, but a line blast can still come to
// it.
bool Terrain::canBeHit(Cell cell) const {
    return inRunWith(cell, anyCell) || inLineWith(cell, anyCell);
}

bool Terrain::isOpen(Cell cell) const {
    return plan_.at(cell).code > 0 && !isFixed(cell);
}

bool Terrain::isFixed(Cell cell) const {
    const int code = plan_.at(cell).code;
    return code == layout_code::STONE || code == layout_code::FILLER ||
           (obstacles_ == Obstacles::Standing && holdsFast(plan_.at(cell)));
}

std::optional<Cell> Terrain::next(Cell cell, Cell step) const {
    for (int steps = 0; steps < FIELD_SIZE_HMAX; ++steps) {
        cell = cell + step;
        if (plan_.at(cell).code > 0) {
            return cell;
        }
    }
    return std::nullopt;
}

Cell Terrain::fallStep(int column) const {
    return plan_.fallsUp[column] ? UP : DOWN;
}

bool Terrain::isFed(Cell cell, const CellTest& fed) const {
    const Cell fall = fallStep(cell.x);
    const auto above = next(cell, fall * -1);
    // A cell with another upstream gets gems down its column only through that one, so a fixed
    // cell there cuts it off from the spawner.
    if (above ? fed(*above) : plan_.hasSpawner[cell.x]) {
        return true;
    }
    return std::ranges::any_of(std::array{LEFT, RIGHT}, [&](Cell side) {
        // The source lies diagonally upstream: in columns that fall down, column 4, row 5 is fed
        // from column 3 or 5, row 4. Asking `fed` first rules out cells that are not open before
        // their column is looked up.
        const Cell source = cell + side - fall;
        // The last gem of a column never slides.
        return fed(source) && fallStep(source.x) == fall && next(source, fall);
    });
}

bool Terrain::inRunWith(Cell cell, const CellTest& test) const {
    for (const Cell step : {RIGHT, DOWN}) {
        // The cell may be the first, last or middle of the run: for column 4 these are columns 4
        // to 6, 3 to 5 and 2 to 4.
        for (const Cell first : {cell, cell - step, cell - step * 2}) {
            const std::array run{first, first + step, first + step * 2};
            if (std::ranges::all_of(run, [this](Cell part) { return isOpen(part); }) &&
                std::ranges::any_of(run, test)) {
                return true;
            }
        }
    }
    return false;
}

bool Terrain::inLineWith(Cell cell, const CellTest& test) const {
    for (const Cell step : {LEFT, RIGHT, UP, DOWN}) {
        // Only stone ends the line, even when other obstacles stand. The blast must start from a
        // cell in an open run of three.
        for (auto from = next(cell, step); from && plan_.at(*from).code != layout_code::STONE;
             from = next(*from, step)) {
            if (test(*from) && inRunWith(*from, anyCell)) {
                return true;
            }
        }
    }
    return false;
}

std::vector<Cell> Terrain::leftOut(const std::function<bool(Cell, const CellTest&)>& joins) const {
    std::array<std::array<bool, FIELD_SIZE_W>, FIELD_SIZE_HMAX> marks{};
    const CellTest joined = [&](Cell cell) { return isOpen(cell) && marks[cell.y][cell.x]; };
    std::vector<Cell> rest = openCells_;
    do {
        for (const Cell cell : rest) {
            // A mark counts at once for the cells after it in the same pass, and a joined cell is
            // never asked again, so a rule must not turn false as more cells join.
            marks[cell.y][cell.x] = joins(cell, joined);
        }
    } while (std::erase_if(rest, joined) > 0);
    return rest;
}

} // namespace lumora::level_tool
