#pragma once

#include "level/rules/play.hpp"

#include <string>

/// The board as text, for a debugger or a failing test: rows of three-character cells.
namespace lumora {

/// What is known of each column, then the layout's codes and details in the window.
[[nodiscard]] std::string traceMap(const rules::Board& board);
/// The codes of the rows that wait below the window.
[[nodiscard]] std::string traceMapScroll(const rules::Board& board);
/// The types, with "---" for no cell and "???" for an empty one.
[[nodiscard]] std::string traceGems(const rules::Board& board);
[[nodiscard]] std::string traceBlockers(const rules::Board& board);
/// 010 is a wall on the cell's top edge, and 001 one on its left.
[[nodiscard]] std::string traceWalls(const rules::Board& board);
/// Its type, texture family and subtype.
[[nodiscard]] std::string traceObject(const rules::Board& board, rules::Cell cell);
/// The specials that wait to fire, a line each: column, row, type and subtype.
[[nodiscard]] std::string traceQueuedSpecials(const rules::Play& play);

} // namespace lumora
