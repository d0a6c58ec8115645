#pragma once

#include "platform/bitmap.hpp"
#include "platform/pixel_size.hpp"

namespace lumora {

/// An OpenGL ES 2 context that needs no display, for tests and screenshots. It is current once made, and
/// its default frame buffer has the given size, so a renderer draws into it just as into a window.
class OffscreenContext {
public:
    /// Throws `StartupError` if no driver can do it.
    explicit OffscreenContext(PixelSize size);
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    [[nodiscard]] PixelSize size() const { return size_; }
    /// Needed only when there are several.
    void makeCurrent();
    /// What has been drawn, as a window would show it: opaque.
    [[nodiscard]] Bitmap readPixels() { return readPixels(size_); }
    /// What has been drawn into a smaller frame that shares the bottom left corner.
    [[nodiscard]] Bitmap readPixels(PixelSize part);

private:
    PixelSize size_;
    void* display_ = nullptr;
    void* surface_ = nullptr;
    void* context_ = nullptr;
};

} // namespace lumora
