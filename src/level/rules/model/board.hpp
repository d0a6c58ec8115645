#pragma once

#include "level/rules/model/board_plan.hpp"

#include <memory>

namespace lumora::rules {

/// One cell of the window, from the floor up.
struct Square {
    /// The layout code that the cell was built from; 0 is a hole, and a negative code lies under the boss.
    int code = 0;
    /// Layers left.
    int ice = 0;
    bool water = false;
    bool platform = false;
    /// Only ever on a playable cell.
    std::optional<Gem> gem;
    Blocker blocker;

    [[nodiscard]] bool playable() const { return code > 0; }
    [[nodiscard]] bool underBoss() const { return code < 0; }
    /// Whether it is drawn as a part of the board, and can be hit.
    [[nodiscard]] bool hasTile() const { return code != 0 && code != layout_code::FILLER; }
};

/// The extent and the direction of one column.
struct Column {
    /// The number of playable cells; the rows below mean nothing without any.
    int cells = 0;
    int firstY = 0;
    int lastY = 0;
    /// The step of a fall: 1 is down, -1 is up.
    int gravity = 1;
    bool hasSpawner = false;

    [[nodiscard]] int entryY() const { return gravity > 0 ? firstY : lastY; }
    [[nodiscard]] int bottomY() const { return gravity > 0 ? lastY : firstY; }
};

/// The nine by nine window in which the level is played. Everything outside it reads as a hole, so the
/// rules look at neighbours without minding the edge.
class Board {
public:
    using Row = std::array<Square, FIELD_SIZE_W>;
    using Rows = std::array<Row, FIELD_SIZE_H>;

    /// Has the floors and the blockers of the plan's first rows, but no objects yet.
    explicit Board(std::shared_ptr<const BoardPlan> plan);

    [[nodiscard]] const BoardPlan& plan() const { return *plan_; }
    /// The layout row that the window's first row shows.
    [[nodiscard]] int scrollY() const { return scrollY_; }
    /// The outline and the walls at a cell in or around the window.
    [[nodiscard]] const PlannedCell& planned(Cell cell) const {
        return plan_->at({cell.x, cell.y + scrollY_});
    }
    [[nodiscard]] const Rows& rows() const { return rows_; }
    [[nodiscard]] const Column& column(int x) const { return columns_[x]; }
    /// The box round the playable cells.
    [[nodiscard]] CellRect enabledRect() const { return enabledRect_; }
    [[nodiscard]] bool hasUpwardGravity() const;

    [[nodiscard]] const Square& at(Cell cell) const { return cell.inWindow() ? rows_[cell.y][cell.x] : HOLE; }
    /// Null for a cell without an object, like the three below.
    [[nodiscard]] const Gem* gem(Cell cell) const { return at(cell).gem ? &*at(cell).gem : nullptr; }
    [[nodiscard]] Gem* gem(Cell cell) { return at(cell).gem ? &*edit(cell).gem : nullptr; }
    /// The object, unless a blocker covers it.
    [[nodiscard]] const Gem* freeGem(Cell cell) const { return at(cell).blocker ? nullptr : gem(cell); }
    /// The object, unless a blocker keeps it from matching.
    [[nodiscard]] const Gem* reachableGem(Cell cell) const {
        return at(cell).blocker.isKindA() ? nullptr : gem(cell);
    }

    /// The type by which the cell matches others; 0 when it cannot.
    [[nodiscard]] int matchType(Cell cell) const {
        const Gem* found = reachableGem(cell);
        return found && found->canCombo() ? found->type : 0;
    }

    [[nodiscard]] bool hasWall(Swap swap) const;
    [[nodiscard]] std::optional<Cell> find(GemId id) const;

    /// The cells whose object passes `test` and is under no blocker, in scan order.
    template <typename Test>
    [[nodiscard]] std::vector<Cell> freeCells(Test test) const {
        std::vector<Cell> cells;
        for (const Cell cell : WINDOW_CELLS) {
            if (const Gem* found = freeGem(cell); found && test(*found)) {
                cells.push_back(cell);
            }
        }
        return cells;
    }

    [[nodiscard]] std::vector<Cell> plainCells() const;
    /// The lowest playable cell of each column, where items leave and black bombs go off.
    [[nodiscard]] std::vector<Cell> exitCells() const;

    /// Whether any object passes `test`, covered or not.
    template <typename Test>
    [[nodiscard]] bool holds(Test test) const {
        for (const Cell cell : WINDOW_CELLS) {
            if (const Gem* found = gem(cell); found && test(*found)) {
                return true;
            }
        }
        return false;
    }

    /// The cell must lie in the window.
    [[nodiscard]] Square& edit(Cell cell) { return rows_[cell.y][cell.x]; }
    /// Puts a new object into a playable cell and gives it its id.
    Gem& place(Cell cell, Gem gem);
    void exchange(Cell a, Cell b) { std::swap(edit(a).gem, edit(b).gem); }
    void clearDontDeleteMarks();
    /// Moves the window down the layout; the rows that come in have no objects yet.
    void scroll(int rowCount);
    /// Must follow every change in which cells are playable.
    void measure();

private:
    static constexpr Square HOLE{};

    void loadRow(int y);

    std::shared_ptr<const BoardPlan> plan_;
    Rows rows_{};
    std::array<Column, FIELD_SIZE_W> columns_{};
    CellRect enabledRect_;
    int scrollY_ = 0;
    std::uint32_t gemsMade_ = 0;
};

} // namespace lumora::rules
