/*
 * Paints a stage into a draw list, draws that list offscreen and reads the pixels back, with the
 * context made current before the renderer works in it.
 */
#include "display/camera.hpp"

#include "display/stage.hpp"
#include "platform/arithmetic.hpp"
#include "platform/window/stage_fit.hpp"

namespace lumora {

Bitmap Camera::shoot(const Stage& stage) {
    DrawList list;
    stage.paint(list);
    const PixelSize size = context_.size();
    context_.makeCurrent();
    renderer_.draw(list, size, {0, 0, size.width, size.height});
    return context_.readPixels();
}

Bitmap Camera::shoot(const Stage& stage, PixelSize window) {
    DrawList list;
    stage.paint(list);
    context_.makeCurrent();
    // `letterbox` compares two pixel shapes, so the stage's size becomes whole numbers first.
    const PixelSize shape{toInt(stage.size().width), toInt(stage.size().height)};
    renderer_.draw(list, window, letterbox(shape, window));
    return context_.readPixels(window);
}

} // namespace lumora
