#pragma once

#include "display/texture.hpp"

namespace lumora {

// Shapes that are worked out and not loaded, for the top layer: an alert or an advert may have to show
// before any atlas is in memory.

/// A texture for a nine-slice, with the part of it that stretches.
struct StretchableShape {
    Texture texture;
    Rect centre;
};

/// A white rectangle with round corners, which fades out over `softness` units at its edge.
[[nodiscard]] StretchableShape roundedShape(double radius, double softness = 1);
/// A dark disc with a white rim and cross, and a clear margin around it.
[[nodiscard]] Texture closeSign();

} // namespace lumora
