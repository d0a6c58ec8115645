/*
 * Draws the loading word in a box centred in design space, and scales this node so that the
 * design's width fills the stage's. The word's own alpha fades from 0 to 1 over 0.4 seconds.
 */
#include "ui/overlays/loader_text.hpp"

#include "core/text/local.hpp"
#include "display/viewport.hpp"
#include "platform/arithmetic.hpp"

namespace lumora {
namespace {

constexpr Size TEXT_BOX{1200, 240};
constexpr TextStyle TEXT_STYLE{.size = 126, .colour = Rgb{0xFFF2C8}};
constexpr double FADE_SECONDS = 0.4;

} // namespace

LoaderText::LoaderText(const Local& local, PixelSize stage)
    : Node("loaderText"), text_(add<TextField>(nullptr, TEXT_BOX, local.text(strings::LOADING), TEXT_STYLE)) {
    setTouchable(false);
    text_.setPivot(TEXT_BOX.width / 2, TEXT_BOX.height / 2);
    text_.setPosition(DESIGN_CENTRE);
    // The word fades, not this node, whose alpha is the curtain's.
    text_.setAlpha(0);
    text_.tween(FADE_SECONDS).alpha(1);
    resizeLoaderText(stage);
}

void LoaderText::resizeLoaderText(PixelSize stage) {
    const double scale = static_cast<double>(stage.width) / DESIGN_WIDTH;
    setScale(scale);
    // On a stage lower than the scaled design this is negative, and the overhang is split between
    // top and bottom.
    setPosition(0, nearest((stage.height - scale * DESIGN_HEIGHT) / 2));
}

} // namespace lumora
