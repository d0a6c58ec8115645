/*
 * Fits the design space to a stage by width, and works out which design rows are visible.
 */
#include "display/viewport.hpp"

#include "platform/arithmetic.hpp"

namespace lumora {

Viewport Viewport::fitting(Size stage) {
    Viewport viewport;
    // A stage of 768 by 1224 gives scale 0.5, `stageY` 100, height 2448, top -200 and bottom 2248.
    const double scale = stage.width / DESIGN_WIDTH;
    viewport.totalScale = scale;
    viewport.stageY = nearest((stage.height - DESIGN_HEIGHT * scale) / 2);
    viewport.totalHeight = nearestInt(stage.height / scale);
    viewport.totalTop = -nearestInt((stage.height / scale - DESIGN_HEIGHT) / 2);
    viewport.totalBottom = viewport.totalTop + viewport.totalHeight;
    return viewport;
}

Rect Viewport::visibleArea() const {
    return {static_cast<double>(totalLeft), static_cast<double>(totalTop), static_cast<double>(totalWidth),
            static_cast<double>(totalHeight)};
}

} // namespace lumora
