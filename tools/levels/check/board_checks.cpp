/*
 * Finds what would leave cells of the board empty or its goal out of reach. checkBoard works out a
 * Terrain from the plan and hands it to checkGoal, which tests the targets on open cells and then
 * makes the one check that belongs to the game mode. The starved cells go to checkSealedCells, so
 * that none is reported twice. A failed requirement only adds a fault and does not return, so code
 * after it must still cope with the bad case.
 */
#include "check/checks.hpp"
#include "check/terrain.hpp"

#include <algorithm>
#include <cmath>

namespace lumora::level_tool {

using namespace rules;
using layout_code::isOf;

namespace {

/// A scroll puts the next totem on row 6, and is at most eight rows long.
constexpr int TOTEM_ROW_AFTER_SCROLL = 6;
constexpr int LONGEST_SCROLL = 8;

// Ice has a field of its own, so an icy cell is a target whatever its code is.
bool isTarget(const PlannedCell& cell) {
    return cell.ice > 0 || isOf(cell.code, layout_code::CAGE) || isOf(cell.code, layout_code::LAVA_A) ||
           isOf(cell.code, layout_code::TOTEM);
}

// Follows the scrolls of the field down the plan, with top as the first row in view. Rows still in
// view are skipped, since no scroll is needed to reach them. In a plan that is high enough, with
// top at 0, a next totem on row 14 moves top to 8, which is allowed; one on row 15 would move it
// to 9, a fault.
void checkTotemRows(const Examination& exam) {
    const BoardPlan& plan = exam.play.board().plan();
    int top = 0;
    for (int y = FIELD_SIZE_H; y < plan.height; ++y) {
        const auto isTotem = [](const PlannedCell& cell) { return isOf(cell.code, layout_code::TOTEM); };
        if (y >= top + FIELD_SIZE_H && std::ranges::any_of(plan.rows[y], isTotem)) {
            // The second bound stops the field at the plan's last row, so a totem near the bottom
            // may end up lower than row 6.
            const int nextTop = std::min(y - TOTEM_ROW_AFTER_SCROLL, plan.height - FIELD_SIZE_H);
            exam.require(nextTop - top <= LONGEST_SCROLL, "the totems of row {} are too far below the last",
                         y);
            top = nextTop;
        }
    }
}

void checkFallingItems(const Examination& exam) {
    const Board& board = exam.play.board();
    const auto isOpen = [&](Cell cell) {
        return board.at(cell).code != layout_code::STONE && board.at(cell).code != layout_code::FILLER;
    };
    exam.require(std::ranges::all_of(board.exitCells(), isOpen), "a column's exit is closed for good");
}

// The placed tags matter only when none drop during play; then the layout alone has to hold as
// many as the goal counts.
void checkTags(const Examination& exam) {
    const auto placed =
        std::ranges::count(exam.level.layout.elements, layout_code::TAG, &LayoutElement::code);
    exam.require(exam.play.params().drops.tags > 0 || placed >= exam.play.goal().counterMax,
                 "its goal needs more tags than ever appear");
}

void checkWantedColors(const Examination& exam) {
    const LevelParams& params = exam.play.params();
    // The lowest entry of colors decides, rounded up and never below three: a lowest entry of 3.5
    // gives four slots, so the colours in slots 4 and up must not be wanted.
    const int slotsInPlay = toInt(std::ceil(std::max(3.0, std::ranges::min(params.colors))));
    for (int slot = slotsInPlay; slot < COLOR_COUNT; ++slot) {
        const int color = params.colorsArray[slot];
        exam.require(!params.wantedColors[color], "its goal needs colour {}, which is not in play", color);
    }
}

// A cell that water cannot reach is accepted only if the board has a platform there.
void checkWater(const Examination& exam, const Terrain& terrain) {
    for (const Cell cell : terrain.dryCells()) {
        exam.require(exam.play.board().at(cell).platform, "water cannot reach {},{}", cell.x, cell.y);
    }
}

void checkBoss(const Examination& exam, const Terrain& terrain) {
    const auto& boss = exam.play.board().plan().boss;
    exam.require(boss.has_value(), "its boss is missing");
    // Starts as true when there is no boss, which skips the loops that dereference it and leaves a
    // single fault for the missing boss.
    bool exposed = !boss;
    for (int y = 0; y < FIELD_SIZE_H && !exposed; ++y) {
        for (int x = 0; x < FIELD_SIZE_W && !exposed; ++x) {
            // One cell of the boss that can be hit is enough, and the loops stop there.
            exposed = boss->cells.contains({x, y}) && terrain.canBeHit({x, y});
        }
    }
    exam.require(exposed, "nothing can hit its boss");
}

void checkGoal(const Examination& exam, const Terrain& terrain) {
    const BoardPlan& plan = exam.play.board().plan();
    exam.require(!exam.play.goal().met(), "its goal is missing, or met at the start");
    for (const Cell cell : terrain.openCells()) {
        exam.require(!isTarget(plan.at(cell)) || terrain.canBeHit(cell), "nothing can hit the goal at {},{}",
                     cell.x, cell.y);
    }
    switch (exam.level.data.gameMode) {
    case GameMode::Falling: checkFallingItems(exam); break;
    case GameMode::Tags: checkTags(exam); break;
    case GameMode::Colors: checkWantedColors(exam); break;
    case GameMode::Guards: checkTotemRows(exam); break;
    case GameMode::Boss: checkBoss(exam, terrain); break;
    case GameMode::Water: checkWater(exam, terrain); break;
    default: break;
    }
}

/// A player takes a cell that stays empty after a match for a broken board, so no part of the field may
/// wait for an obstacle to break before new gems can come to it.
void checkSealedCells(const Examination& exam, const std::vector<Cell>& starvedForGood) {
    // This terrain counts the obstacles as standing. Cells in starvedForGood already have their
    // own fault, so they are taken out before the rest are reported.
    const Terrain standing(exam.play.board().plan(), Terrain::Obstacles::Standing);
    auto sealed = standing.starvedCells();
    std::erase_if(sealed,
                  [&](Cell cell) { return std::ranges::find(starvedForGood, cell) != starvedForGood.end(); });
    // The test cannot move into require: its arguments are evaluated even when the condition
    // holds, and front() on an empty vector is undefined.
    if (!sealed.empty()) {
        exam.require(false, "{} cells, such as {},{}, get no new gem until an obstacle breaks", sealed.size(),
                     sealed.front().x, sealed.front().y);
    }
}

} // namespace

void checkBoard(const Examination& exam) {
    const Terrain terrain(exam.play.board().plan());
    const auto starved = terrain.starvedCells();
    for (const Cell cell : starved) {
        exam.require(false, "the cell {},{} never fills", cell.x, cell.y);
    }
    checkSealedCells(exam, starved);
    checkGoal(exam, terrain);
}

} // namespace lumora::level_tool
