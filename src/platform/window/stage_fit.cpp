#include "platform/window/stage_fit.hpp"

#include "platform/arithmetic.hpp"

namespace lumora {
namespace {

// Width over height. On a wider stage the close buttons of tall dialogs would be off the screen.
constexpr double WIDEST = 3.0 / 4;
constexpr double NARROWEST = 1.0 / 2;
/// Leaves room for the title bar.
constexpr double DESKTOP_SHARE = 0.9;

PixelSize largestOfShape(double shape, double maxWidth, double maxHeight) {
    const double height = std::min(maxHeight, maxWidth / shape);
    return {std::max(1, nearestInt(height * shape)), std::max(1, nearestInt(height))};
}

double shapeOf(PixelSize size) {
    return static_cast<double>(size.width) / std::max(size.height, 1);
}

} // namespace

PixelSize defaultWindowSize(PixelSize desktop) {
    const int quarter =
        largestOfShape(WIDEST, desktop.width * DESKTOP_SHARE, desktop.height * DESKTOP_SHARE).height / 4;
    return {3 * quarter, 4 * quarter};
}

PixelSize stageSizeFor(PixelSize window) {
    return largestOfShape(std::clamp(shapeOf(window), NARROWEST, WIDEST), window.width, window.height);
}

PixelRect letterbox(PixelSize stage, PixelSize window) {
    const auto [width, height] = largestOfShape(shapeOf(stage), window.width, window.height);
    return {(window.width - width) / 2, (window.height - height) / 2, width, height};
}

} // namespace lumora
