#pragma once

#include "display/stage.hpp"

namespace lumora::drive {

// What a player could see and touch, worked out from the display tree alone.

/// The frontmost shown node of that name. "A/b" is a "b" anywhere below an "A".
[[nodiscard]] Node* findShown(Node& root, std::string_view path);

template <typename T>
[[nodiscard]] T* findShown(Node& root, std::string_view path) {
    return dynamic_cast<T*>(findShown(root, path));
}

/// Empty while the curtain stands between two screens.
[[nodiscard]] std::string_view shownScreen(Stage& stage);
/// The names of the open dialogs, from the bottom up.
[[nodiscard]] std::vector<std::string> openDialogs(Node& root);

/// Whether nothing covers that screen, dialog or button, and it waits for the player.
[[nodiscard]] bool takesInput(Stage& stage, Node& node);

/// A point of the stage at which a touch would reach that node, or something in it.
[[nodiscard]] std::optional<Point> touchPoint(Stage& stage, Node& node);

/// The enabled buttons below that node that nothing covers, each with a point at which to tap it.
[[nodiscard]] std::vector<Point> reachableButtons(Stage& stage, Node& node);

} // namespace lumora::drive
