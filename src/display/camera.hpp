#pragma once

#include "display/renderer.hpp"
#include "platform/window/offscreen_context.hpp"

namespace lumora {

class Stage;

/// Takes pictures of a stage with no display. Textures stay with the first camera that sees them, so keep
/// one camera for all the life of a stage.
class Camera {
public:
    explicit Camera(PixelSize size) : context_(size) {}
    ~Camera() { context_.makeCurrent(); }
    Camera(const Camera&) = delete;
    Camera& operator=(const Camera&) = delete;

    [[nodiscard]] Bitmap shoot(const Stage& stage);

private:
    OffscreenContext context_;
    Renderer renderer_;
};

} // namespace lumora
