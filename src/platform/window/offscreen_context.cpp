/*
 * Opens an EGL display through Mesa's surfaceless platform and draws into a pixel buffer in place
 * of a window. The constructor goes from display to configuration, surface and context, throws at
 * the first step that fails, and ends by making the context current. Reading back makes it current
 * again, so several contexts can take turns.
 */
#include "platform/window/offscreen_context.hpp"

#include "platform/startup_error.hpp"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <fmt/core.h>

#include <algorithm>

namespace lumora {
namespace {

// No alpha, as in a window.
// clang-format off
constexpr EGLint CONFIG[] = {
    EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
    EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
    EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8,
    EGL_NONE,
};
// clang-format on
constexpr EGLint CONTEXT[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};

void require(bool done) {
    if (!done) {
        throw StartupError(
            fmt::format("no graphics driver can draw without a display (EGL error {:#x})", eglGetError()));
    }
}

/// EGL lists deeper colours first.
EGLConfig chooseConfig(EGLDisplay display) {
    // The first call, given no array, only counts. If nothing fits, the list stays empty and the
    // search below ends in a throw.
    EGLint count = 0;
    eglChooseConfig(display, CONFIG, nullptr, 0, &count);
    std::vector<EGLConfig> configs(count);
    eglChooseConfig(display, CONFIG, configs.data(), count, &count);
    // The sizes asked for are minimums, so a 10-bit configuration may come first and has to be
    // passed over.
    const auto found = std::ranges::find_if(configs, [display](EGLConfig config) {
        EGLint bits = 0;
        eglGetConfigAttrib(display, config, EGL_RED_SIZE, &bits);
        return bits == 8;
    });
    require(found != configs.end());
    return *found;
}

} // namespace

OffscreenContext::OffscreenContext(PixelSize size)
    : size_(size),
      display_(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
    require(eglInitialize(display_, nullptr, nullptr) == EGL_TRUE);
    EGLConfig config = chooseConfig(display_);
    const EGLint extent[] = {EGL_WIDTH, size.width, EGL_HEIGHT, size.height, EGL_NONE};
    surface_ = eglCreatePbufferSurface(display_, config, extent);
    require(surface_ != EGL_NO_SURFACE);
    context_ = eglCreateContext(display_, config, EGL_NO_CONTEXT, CONTEXT);
    require(context_ != EGL_NO_CONTEXT);
    makeCurrent();
}

// The display is one for the whole process, so it is left open for other contexts.
OffscreenContext::~OffscreenContext() {
    // EGL puts off destroying a context while it is current, so it is let go first; another
    // context that is current stays so.
    if (eglGetCurrentContext() == context_) {
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    }
    eglDestroyContext(display_, context_);
    eglDestroySurface(display_, surface_);
}

void OffscreenContext::makeCurrent() {
    require(eglMakeCurrent(display_, surface_, surface_, context_) == EGL_TRUE);
}

Bitmap OffscreenContext::readPixels(PixelSize part) {
    makeCurrent();
    Bitmap picture(part.width, part.height);
    for (int row = 0; row < part.height; ++row) {
        glReadPixels(0, part.height - 1 - row, part.width, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                     picture.pixel(0, row).data());
    }
    return picture;
}

} // namespace lumora
