#pragma once

#include "platform/pixel_size.hpp"

namespace lumora {

/// The screen, and the room that a banner takes on it, in stage pixels.
struct ScreenMetrics {
    enum class Orientation { Portrait, Landscape };

    int width = 0;
    int height = 0;
    Orientation orientation = Orientation::Portrait;
    /// True for long, narrow screens, odd as that is: the promotion pictures are named by this rule.
    bool tablet = false;
    /// 0 when the density is not known.
    int bannerAdHeight = 0;
    PixelRect bannerAdTopRect;
    PixelRect bannerAdBottomRect;

    /// `density` is in dots per inch.
    [[nodiscard]] static ScreenMetrics configSizes(PixelSize screen, double density);
};

} // namespace lumora
