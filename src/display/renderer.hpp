#pragma once

#include "display/draw_list.hpp"
#include "platform/bitmap.hpp"

#include <memory>

namespace lumora {

/// Draws a `DrawList` with OpenGL ES 2, one call to a batch. A context must be current for all its life.
class Renderer {
public:
    /// Throws `std::runtime_error` when the driver refuses the shaders.
    Renderer();
    ~Renderer();

    /// Draws into the window, with the stage at `viewport` (pixels, from the top left) and black around it.
    void present(const DrawList& list, Size window, const Rect& viewport);
    /// Draws off the screen, at the stage's own size.
    [[nodiscard]] Bitmap capture(const DrawList& list);

private:
    class Device;
    std::unique_ptr<Device> device_;
};

} // namespace lumora
