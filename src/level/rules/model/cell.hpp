#pragma once

#include "levels/level_layout.hpp"

#include <array>
#include <cstdlib>

namespace lumora::rules {

constexpr int FIELD_SIZE_W = LevelLayout::COLUMNS;
constexpr int FIELD_SIZE_H = LevelLayout::WINDOW_ROWS;
constexpr int FIELD_SIZE_HMAX = LevelLayout::MAX_ROWS;

/// A column, counted from the left, and a row of the window, counted from the top; or a step between two.
struct Cell {
    int x = 0;
    int y = 0;

    [[nodiscard]] constexpr bool inWindow() const {
        return x >= 0 && x < FIELD_SIZE_W && y >= 0 && y < FIELD_SIZE_H;
    }

    constexpr Cell operator+(Cell step) const { return {x + step.x, y + step.y}; }
    constexpr Cell operator-(Cell other) const { return {x - other.x, y - other.y}; }
    constexpr Cell operator*(int times) const { return {x * times, y * times}; }
    bool operator==(const Cell&) const = default;
};

constexpr Cell LEFT{-1, 0};
constexpr Cell RIGHT{1, 0};
constexpr Cell UP{0, -1};
constexpr Cell DOWN{0, 1};

/// Steps along columns and rows from one cell to another: 1 for neighbours.
[[nodiscard]] inline int stepsBetween(Cell a, Cell b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}

/// The window in the order of every search: rows from the top, each from the left.
inline constexpr auto WINDOW_CELLS = [] {
    std::array<Cell, FIELD_SIZE_W * FIELD_SIZE_H> cells{};
    for (int index = 0; index < FIELD_SIZE_W * FIELD_SIZE_H; ++index) {
        cells[index] = {index % FIELD_SIZE_W, index / FIELD_SIZE_W};
    }
    return cells;
}();

struct CellRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    [[nodiscard]] constexpr bool contains(Cell cell) const {
        return cell.x >= x && cell.x - x < width && cell.y >= y && cell.y - y < height;
    }

    bool operator==(const CellRect&) const = default;
};

enum class SwapDirection { Horizontal, Vertical };

/// Two neighbours that change places; `start` holds the gem that the player moves.
struct Swap {
    Cell start;
    Cell end;

    [[nodiscard]] constexpr SwapDirection direction() const {
        return start.y != end.y ? SwapDirection::Vertical : SwapDirection::Horizontal;
    }

    bool operator==(const Swap&) const = default;
};

} // namespace lumora::rules
