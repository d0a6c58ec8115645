#pragma once

#include <span>

namespace lumora {

/// Where one picture of a story scene slides from and to, by its top left corner.
struct StoryPage {
    double startX;
    double endX;
    double y;
};

/// The pages of that scene, in their order; none when there is no such scene.
[[nodiscard]] std::span<const StoryPage> storyboard(int scene);

} // namespace lumora
