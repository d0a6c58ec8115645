/*
 * Works out a screen's orientation, shape flag and banner strips from its pixel size and density.
 * The banner height is found first, and both rectangles are built from it, so they agree with the
 * height reported.
 */
#include "mobile/screen_metrics.hpp"

#include "platform/arithmetic.hpp"

namespace lumora {
namespace {

constexpr double TABLET_SHAPE_BELOW = 0.7;
/// The density at which a pixel is one density-independent unit.
constexpr double BASE_DENSITY = 160;

struct BannerSize {
    double screenUnitsUpTo;
    double units;
};

constexpr BannerSize BANNER_SIZES[] = {{400, 32}, {720, 50}, {HUGE_VAL, 90}};

int bannerHeight(int screenHeight, double density) {
    for (const auto& size : BANNER_SIZES) {
        // Rows run from low to high and the first that fits wins. At 320 dpi, 1280 pixels are 640
        // units, which takes the 50-unit row: 100 pixels.
        if (density > 0 && screenHeight * BASE_DENSITY / density <= size.screenUnitsUpTo) {
            return toInt(std::ceil(size.units * density / BASE_DENSITY));
        }
    }
    return 0;
}

} // namespace

ScreenMetrics ScreenMetrics::configSizes(PixelSize screen, double density) {
    const auto [width, height] = screen;
    const int banner = bannerHeight(height, density);
    return {.width = width,
            .height = height,
            .orientation = width < height ? Orientation::Portrait : Orientation::Landscape,
            .tablet = std::min(width, height) < TABLET_SHAPE_BELOW * std::max(width, height),
            .bannerAdHeight = banner,
            .bannerAdTopRect = {0, 0, width, banner},
            .bannerAdBottomRect = {0, height - banner, width, banner}};
}

} // namespace lumora
