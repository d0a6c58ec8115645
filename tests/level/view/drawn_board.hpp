#pragma once

#include "support/test_level.hpp"

#include <gtest/gtest.h>

namespace lumora::test {

/// Whether the quads that reach the screen show the rules' board: each floor, object, blocker and wall once,
/// in its place, and nothing else of the kind. The board must be at rest.
[[nodiscard]] ::testing::AssertionResult pictureMatchesBoard(const TestLevel& level);

/// The centre, in field units, of the highest picture of an object in that column that reaches the screen.
[[nodiscard]] double highestShownGem(const TestLevel& level, int column);

/// The same for the overlays of the objects in that column.
[[nodiscard]] double highestShownOverlay(const TestLevel& level, int column);

/// Where the picture of the object in that cell is, from the cell's centre and in field units.
[[nodiscard]] Point offsetOfGem(const TestLevel& level, rules::Cell cell);

/// A level file. `record` is added to defaults that it may not repeat, and "/" ends a line in both.
[[nodiscard]] std::string levelText(std::string record, std::string board = {});

} // namespace lumora::test
