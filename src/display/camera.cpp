#include "display/camera.hpp"

#include "display/stage.hpp"

namespace lumora {

Bitmap Camera::shoot(const Stage& stage) {
    DrawList list;
    stage.paint(list);
    const PixelSize size = context_.size();
    context_.makeCurrent();
    renderer_.draw(list, size, {0, 0, size.width, size.height});
    return context_.readPixels();
}

} // namespace lumora
