/*
 * Derives most curves from a few base ones: `mirrored` swaps a curve's start and end, and
 * `thereAndBack` joins a curve to its mirror image. Cubic and back curves start from their "in"
 * form, bounce and elastic from their "out" form.
 */
#include "display/easing.hpp"

#include <array>
#include <cmath>
#include <numbers>

namespace lumora::ease {
namespace {

/// Swings a tenth of the way past the end.
constexpr double OVERSHOOT = 1.70158;
constexpr double ELASTIC_PERIOD = 0.3;
constexpr double ELASTIC_HALVINGS = 10;

double mirrored(Easing curve, double ratio) {
    return 1 - curve(1 - ratio);
}

// `inOut(0.25)` is `in(0.5) / 2`, or 0.0625, and `inOut(0.75)` is 1 less that, 0.9375.
double thereAndBack(Easing curve, double ratio) {
    return ratio < 0.5 ? curve(2 * ratio) / 2 : 1 - curve(2 - 2 * ratio) / 2;
}

} // namespace

double linear(double ratio) {
    return ratio;
}

double in(double ratio) {
    return ratio * ratio * ratio;
}

double out(double ratio) {
    return mirrored(in, ratio);
}

double inOut(double ratio) {
    return thereAndBack(in, ratio);
}

double inBack(double ratio) {
    return ratio * ratio * ((OVERSHOOT + 1) * ratio - OVERSHOOT);
}

double outBack(double ratio) {
    return mirrored(inBack, ratio);
}

double inOutBack(double ratio) {
    return thereAndBack(inBack, ratio);
}

double inBounce(double ratio) {
    return mirrored(outBounce, ratio);
}

double outBounce(double ratio) {
    // A ball drops for one unit of time and bounces three times, each half as long as the one before.
    constexpr double WHOLE = 2.75;
    constexpr std::array HALF_LENGTHS{1.0, 0.5, 0.25, 0.125};
    double fromTop = ratio * WHOLE;
    for (const double half : HALF_LENGTHS) {
        if (fromTop <= half) {
            return 1 - half * half + fromTop * fromTop;
        }
        // Time is measured from the top of each arc, so it is negative while the ball rises. At
        // ratio 0.5, 1.375 becomes -0.125, which gives 1 - 0.25 + 0.015625.
        fromTop -= half + half / 2;
    }
    return 1;
}

double inElastic(double ratio) {
    return mirrored(outElastic, ratio);
}

double outElastic(double ratio) {
    // The swing is still 1/1024 wide here, so the end is set exactly.
    if (ratio >= 1) {
        return 1;
    }
    return 1 - std::exp2(-ELASTIC_HALVINGS * ratio) * std::cos(2 * std::numbers::pi * ratio / ELASTIC_PERIOD);
}

double cosInOut(double ratio) {
    return 0.5 - 0.5 * std::cos(std::numbers::pi * ratio);
}

} // namespace lumora::ease
