/*
 * Computes its textures pixel by pixel. Each shape is a function that turns a pixel's distances
 * from the middle into a lightness and an alpha, and one shared loop stores these as premultiplied
 * pixels. Edges are smoothed by a ramp over the depth inside the shape.
 */
#include "display/plain_shapes.hpp"

#include "platform/arithmetic.hpp"

namespace lumora {
namespace {

struct Grey {
    double lightness;
    double alpha;
};

/// `greyAt` is asked for each pixel, by its distances across and down from the middle.
template <typename GreyAt>
Texture paintSquare(int side, GreyAt greyAt) {
    constexpr double FULL = 255;
    Bitmap bitmap(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Measured from pixel centres and folded into one quarter, so the other three come out
            // as its mirror images.
            const Grey grey = greyAt(std::abs(x + 0.5 - side / 2.0), std::abs(y + 0.5 - side / 2.0));
            const auto pixel = bitmap.pixel(x, y);
            // This fills the alpha as well, so the alpha must be written after it.
            std::ranges::fill(pixel,
                              static_cast<std::uint8_t>(nearestInt(grey.lightness * grey.alpha * FULL)));
            pixel.back() = static_cast<std::uint8_t>(nearestInt(grey.alpha * FULL));
        }
    }
    return Texture::fromBitmap(std::move(bitmap), {.mipmaps = true});
}

/// From 0 at a shape's edge to 1 at `softness` inside it.
double coverage(double depth, double softness = 1) {
    const double ratio = std::clamp(depth / softness, 0.0, 1.0);
    return ratio * ratio * (3 - 2 * ratio);
}

} // namespace

StretchableShape roundedShape(double radius, double softness) {
    // The clear margin smooths the straight edges too, wherever between two pixels they fall.
    constexpr double MARGIN = 4;
    constexpr double HALF_CENTRE = 4;
    // A radius of 10 gives a side of 36: from the middle, 4 flat, 10 of corner, 4 clear.
    const int side = 2 * nearestInt(radius + MARGIN + HALF_CENTRE);
    const auto texture = paintSquare(side, [=](double across, double down) {
        const double distance =
            std::hypot(std::max(across - HALF_CENTRE, 0.0), std::max(down - HALF_CENTRE, 0.0));
        return Grey{1, coverage(radius - distance, softness)};
    });
    return {texture, Rect{side / 2.0, side / 2.0, 0, 0}.grown(HALF_CENTRE / 2)};
}

Texture closeSign() {
    constexpr int SIDE = 208;
    constexpr double RADIUS = 68;
    constexpr double RIM = 9;
    constexpr double ARM_REACH = 24;
    constexpr double ARM_RADIUS = 8;
    constexpr double DARK = 0.14;
    return paintSquare(SIDE, [=](double across, double down) {
        const double fromMiddle = std::hypot(across, down);
        // The fold turns one diagonal arm into the whole cross. The nearest point on it stops at
        // the arm's end: (30, 20) gives 24, about 7.2 away, so inside.
        const double alongArm = std::min((across + down) / 2, ARM_REACH);
        const double cross = coverage(ARM_RADIUS - std::hypot(across - alongArm, down - alongArm));
        const double rim = coverage(fromMiddle - (RADIUS - RIM));
        return Grey{std::max({DARK, cross, rim}), coverage(RADIUS - fromMiddle)};
    });
}

} // namespace lumora
