#pragma once

#include "display/stage.hpp"

namespace lumora::drive {

// What a player could see and touch, worked out from the display tree alone.

/// The frontmost shown node of that name. "A/b" is a "b" anywhere below an "A".
[[nodiscard]] Node* findShown(Node& root, std::string_view path);

/// A point of the stage at which a touch would reach that node, or something in it.
[[nodiscard]] std::optional<Point> touchPoint(Stage& stage, Node& node);

/// The enabled buttons below that node that nothing covers, each with a point at which to tap it.
[[nodiscard]] std::vector<Point> reachableButtons(Stage& stage, Node& node);

} // namespace lumora::drive
