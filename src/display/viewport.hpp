#pragma once

#include "display/geometry.hpp"

namespace lumora {

inline constexpr int DESIGN_WIDTH = 1536;
inline constexpr int DESIGN_HEIGHT = 2048;
inline constexpr Point DESIGN_CENTRE{DESIGN_WIDTH / 2.0, DESIGN_HEIGHT / 2.0};

/// How the design space lies on the stage: it fills the width and is centred in height, so a tall stage
/// shows more above 0 and below `DESIGN_HEIGHT`. The edges are in design units.
struct Viewport {
    /// Stage pixels to a design unit.
    double totalScale = 1;
    int totalLeft = 0;
    int totalRight = DESIGN_WIDTH;
    int totalWidth = DESIGN_WIDTH;
    int totalTop = 0;
    int totalBottom = DESIGN_HEIGHT;
    int totalHeight = DESIGN_HEIGHT;
    /// The stage y of design y 0.
    double stageY = 0;

    [[nodiscard]] static Viewport fitting(Size stage);

    /// The placement of a node whose children are laid out in design units.
    [[nodiscard]] Matrix toStage() const { return {totalScale, 0, 0, totalScale, 0, stageY}; }
    [[nodiscard]] Rect visibleArea() const;
};

} // namespace lumora
