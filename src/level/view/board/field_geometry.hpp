#pragma once

#include "display/geometry.hpp"
#include "level/rules/model/cell.hpp"
#include "platform/arithmetic.hpp"

/// The board is drawn in field units, whose origin is the top left corner of the window's first cell.
namespace lumora {

/// A cell's side.
inline constexpr double GEM_SIZE = 228;
inline constexpr Size FIELD_SIZE{rules::FIELD_SIZE_W * GEM_SIZE, rules::FIELD_SIZE_H* GEM_SIZE};
/// Effects and bosses are drawn on a grid of 40 units to a cell, particles on one of 80.
inline constexpr double CLIP_SCALE = GEM_SIZE / 40;
inline constexpr double PARTICLE_SCALE = GEM_SIZE / 80;

[[nodiscard]] constexpr Point cornerOf(rules::Cell cell) {
    return {cell.x * GEM_SIZE, cell.y * GEM_SIZE};
}

[[nodiscard]] constexpr Point centreOf(rules::Cell cell) {
    return cornerOf(cell) + Point{GEM_SIZE / 2, GEM_SIZE / 2};
}

[[nodiscard]] constexpr Rect areaOf(const rules::CellRect& cells) {
    return {cells.x * GEM_SIZE, cells.y * GEM_SIZE, cells.width * GEM_SIZE, cells.height * GEM_SIZE};
}

/// It may lie outside the window.
[[nodiscard]] inline rules::Cell cellAt(Point point) {
    return {toInt(std::floor(point.x / GEM_SIZE)), toInt(std::floor(point.y / GEM_SIZE))};
}

[[nodiscard]] constexpr Point between(Point from, Point to, double ratio) {
    return from + (to - from) * ratio;
}

} // namespace lumora
