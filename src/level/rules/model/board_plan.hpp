#pragma once

#include "level/rules/model/gem.hpp"

#include <array>
#include <optional>
#include <vector>

namespace lumora::rules {

/// What the layout says about one cell.
struct PlannedCell {
    /// The layout code of its object; 0 is a hole, and a negative code lies under the boss.
    int code = 0;
    /// Its colour slot; 0 draws one. Only the rows of the first window have any.
    int detail = 0;
    int ice = 0;
    bool water = false;
    Blocker blocker;
    /// Whether the board's border runs round it.
    bool outlined = false;
    bool wallTop = false;
    bool wallLeft = false;
};

/// The boss of a boss level, or the guard that attacks the board in any other.
struct BossFigure {
    /// Its layout code; modulo 1000 it is the kind of figure.
    int type = 0;
    int detail = 0;
    CellRect cells;
};

/// One cell of a platform, and where its object is carried.
struct PlatformElement {
    Cell start;
    Cell end;
    /// The object does not slide there, but vanishes and comes back.
    bool gap = false;
};

/// A conveyor: each element ends where the next begins, and the last where the first does.
using Platform = std::vector<PlatformElement>;

/// A level's layout as the rules have read it. It never changes, so all copies of a play share one.
struct BoardPlan {
    /// By layout row, then by column.
    std::array<std::array<PlannedCell, FIELD_SIZE_W>, FIELD_SIZE_HMAX> rows{};
    /// One more than the lowest row that holds anything.
    int height = 1;
    std::array<bool, FIELD_SIZE_W> fallsUp{};
    std::array<bool, FIELD_SIZE_W> hasSpawner{};
    std::optional<BossFigure> boss;
    std::vector<Platform> platforms;

    /// Takes a layout row. Whatever lies outside the layout is a hole.
    [[nodiscard]] const PlannedCell& at(Cell cell) const {
        static constexpr PlannedCell HOLE;
        const bool inside = cell.x >= 0 && cell.x < FIELD_SIZE_W && cell.y >= 0 && cell.y < FIELD_SIZE_HMAX;
        return inside ? rows[cell.y][cell.x] : HOLE;
    }

    [[nodiscard]] PlannedCell& edit(Cell cell) { return rows[cell.y][cell.x]; }
};

} // namespace lumora::rules
