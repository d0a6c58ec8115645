/*
 * Keeps the window's squares in step with the shared plan. Rows are loaded from the plan without
 * objects, `place()` adds those, and `measure()` derives the columns and the enabled box from
 * which cells are playable. Both the constructor and `scroll()` load first and measure last.
 */
#include "level/rules/model/board.hpp"

#include <algorithm>

namespace lumora::rules {

Board::Board(std::shared_ptr<const BoardPlan> plan) : plan_(std::move(plan)) {
    for (int y = 0; y < FIELD_SIZE_H; ++y) {
        loadRow(y);
    }
    for (const Platform& platform : plan_->platforms) {
        for (const PlatformElement& element : platform) {
            edit(element.start).platform = true;
        }
    }
    measure();
}

bool Board::hasUpwardGravity() const {
    return std::ranges::find(plan_->fallsUp, true) != plan_->fallsUp.end();
}

bool Board::hasWall(Swap swap) const {
    // A wall is stored with the lower or right cell of a pair, so the order of the swap does not
    // matter. Between (2,3) and (3,3) it is the left wall of (3,3).
    const PlannedCell& later =
        planned({std::max(swap.start.x, swap.end.x), std::max(swap.start.y, swap.end.y)});
    return swap.direction() == SwapDirection::Vertical ? later.wallTop : later.wallLeft;
}

std::optional<Cell> Board::find(GemId id) const {
    for (const Cell cell : WINDOW_CELLS) {
        if (const Gem* found = gem(cell); found && found->id == id) {
            return cell;
        }
    }
    return std::nullopt;
}

std::vector<Cell> Board::plainCells() const {
    return freeCells([](const Gem& found) { return found.isPlain(); });
}

std::vector<Cell> Board::exitCells() const {
    std::vector<Cell> cells;
    for (int x = 0; x < FIELD_SIZE_W; ++x) {
        // A column without playable cells has a `lastY` of 0, which would pass for a real exit.
        if (columns_[x].cells > 0) {
            cells.push_back({x, columns_[x].lastY});
        }
    }
    return cells;
}

Gem& Board::place(Cell cell, Gem gem) {
    // Overwrites whatever id came in. The count is raised first, so ids start at 1 and 0 stays the
    // default of an unplaced gem.
    gem.id = GemId{++gemsMade_};
    gem.updateCounter = gem.subType != SubType::Bomb;
    return edit(cell).gem.emplace(gem);
}

void Board::clearDontDeleteMarks() {
    for (const Cell cell : WINDOW_CELLS) {
        if (Gem* found = gem(cell)) {
            found->dontDelete = false;
        }
    }
}

void Board::scroll(int rowCount) {
    // Must come first, because `loadRow()` finds its layout row through the new offset.
    scrollY_ += rowCount;
    std::shift_left(rows_.begin(), rows_.end(), rowCount);
    for (int y = FIELD_SIZE_H - rowCount; y < FIELD_SIZE_H; ++y) {
        loadRow(y);
    }
    measure();
}

void Board::measure() {
    Cell least{FIELD_SIZE_W, FIELD_SIZE_H};
    Cell most{0, 0};
    for (int x = 0; x < FIELD_SIZE_W; ++x) {
        columns_[x] = {.gravity = plan_->fallsUp[x] ? -1 : 1, .hasSpawner = plan_->hasSpawner[x]};
    }
    for (const Cell cell : WINDOW_CELLS) {
        if (!at(cell).playable()) {
            continue;
        }
        Column& column = columns_[cell.x];
        // The scan runs from the top, so the first playable cell met is the highest and the latest
        // is the lowest. Holes between them do not end the column.
        if (column.cells++ == 0) {
            column.firstY = cell.y;
        }
        column.lastY = cell.y;
        least = {std::min(least.x, cell.x), std::min(least.y, cell.y)};
        most = {std::max(most.x, cell.x), std::max(most.y, cell.y)};
    }
    // Without a playable cell `least` is still outside the window. Taking `most` gives a box of
    // one cell at 0, 0 instead of a negative size.
    if (!least.inWindow()) {
        least = most;
    }
    enabledRect_ = {least.x, least.y, most.x - least.x + 1, most.y - least.y + 1};
}

void Board::loadRow(int y) {
    for (int x = 0; x < FIELD_SIZE_W; ++x) {
        const PlannedCell& cell = planned({x, y});
        // Replaces the whole square, so no object from the row that was here before remains.
        edit({x, y}) = {.code = cell.code, .ice = cell.ice, .water = cell.water, .blocker = cell.blocker};
    }
}

} // namespace lumora::rules
