#pragma once

#include "display/renderer.hpp"
#include "platform/window/offscreen_context.hpp"

namespace lumora {

class Stage;

/// Takes pictures of a stage with no display. Textures stay with the first camera that sees them, so keep
/// one camera for all the life of a stage.
class Camera {
public:
    /// The largest picture that it takes.
    explicit Camera(PixelSize size) : context_(size) {}
    ~Camera() { context_.makeCurrent(); }
    Camera(const Camera&) = delete;
    Camera& operator=(const Camera&) = delete;

    [[nodiscard]] PixelSize largest() const { return context_.size(); }
    /// The largest picture, filled by the stage.
    [[nodiscard]] Bitmap shoot(const Stage& stage);
    /// The stage as a window of that size shows it, with the bands beside it. No larger than `largest()`.
    [[nodiscard]] Bitmap shoot(const Stage& stage, PixelSize window);

private:
    OffscreenContext context_;
    Renderer renderer_;
};

} // namespace lumora
