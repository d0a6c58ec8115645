/*
 * Builds four dark bands, a solid one and a gradient at either end of the screen, and fades them
 * together through the alpha of their parent node.
 */
#include "level/view/hud/boost_blackout.hpp"

#include "display/quad.hpp"
#include "platform/arithmetic.hpp"
#include "resources/catalogue/look.hpp"

namespace lumora {
namespace {

constexpr double DARK = 0.6;
/// Of the screen's height.
constexpr double TOP_BAND = 0.08;
constexpr double BOTTOM_BAND = 0.1;
constexpr double FADE_SECONDS = 0.15;

} // namespace

BoostBlackout::BoostBlackout(const Viewport& viewport) : Node("BoostBlackout") {
    const auto addBand = [&](double y, double height, double topAlpha, double bottomAlpha) {
        Quad& band = add<Quad>(viewport.totalWidth, height, assets::TUTORIAL_BACK_COLOR);
        band.setPosition(viewport.totalLeft, y);
        band.setCornerAlpha(Quad::TOP_LEFT, topAlpha);
        band.setCornerAlpha(Quad::TOP_RIGHT, topAlpha);
        band.setCornerAlpha(Quad::BOTTOM_LEFT, bottomAlpha);
        band.setCornerAlpha(Quad::BOTTOM_RIGHT, bottomAlpha);
    };
    // On a screen 1000 high, the top is solid to 80 and clear at 160; the bottom begins to darken
    // at 800 and is solid from 900. The last band is twice as high and runs 100 past the edge.
    const double top = nearest(TOP_BAND * viewport.totalHeight);
    const double bottom = nearest(BOTTOM_BAND * viewport.totalHeight);
    addBand(viewport.totalTop, top, DARK, DARK);
    addBand(viewport.totalTop + top, top, DARK, 0);
    addBand(viewport.totalBottom - 2 * bottom, bottom, 0, DARK);
    addBand(viewport.totalBottom - bottom, 2 * bottom, DARK, DARK);
    setTouchable(false);
    setAlpha(0);
}

void BoostBlackout::show() {
    stopTweens();
    // The time shrinks with the distance left: from an alpha of 0.4, showing takes 0.09 seconds
    // and hiding 0.06.
    tween(FADE_SECONDS * (1 - alpha()), ease::out).alpha(1);
}

void BoostBlackout::hide() {
    stopTweens();
    tween(FADE_SECONDS * alpha(), ease::in).alpha(0);
}

} // namespace lumora
