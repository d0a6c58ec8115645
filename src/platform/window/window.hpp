#pragma once

#include "platform/bitmap.hpp"
#include "platform/clock.hpp"
#include "platform/pixel_size.hpp"
#include "platform/window/window_event.hpp"
#include "platform/window/window_place.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace lumora {

/// How a window is to open. A size that is given wins over the last one; full screen is asked by either.
struct WindowOptions {
    std::optional<PixelSize> size;
    WindowPlace last;
    bool fullscreen = false;
};

/// The game's resizable window, with an OpenGL ES 2 context that is current for as long as it lives. The
/// stage keeps the size that it had at the start, and is letterboxed in whatever the window becomes. F11 and
/// Alt+Enter take it in and out of full screen.
class Window {
public:
    /// With no size, where it was left, or else 3:4 and fitted to the desktop. Throws `StartupError` if there
    /// is no display.
    Window(const std::string& title, const WindowOptions& options);
    ~Window();

    [[nodiscard]] PixelSize stageSize() const;
    /// The size of the frame buffer, and the stage's place in it.
    [[nodiscard]] PixelSize drawableSize() const;
    [[nodiscard]] PixelRect viewport() const;

    /// Sleeps until something happens or the time is up, then gives all that has happened.
    [[nodiscard]] std::vector<WindowEvent> waitForEvents(Millis timeout);
    /// Ends the wait early, with no event. Any thread may call it while the window lives.
    static void wake();
    void present();

    void setFullscreen(bool fullscreen);
    [[nodiscard]] bool fullscreen() const;
    /// Where it is now, to be opened there the next time.
    [[nodiscard]] WindowPlace place() const;

    void setIcon(const Bitmap& icon);
    /// Keeps the screen saver away.
    void setKeepAwake(bool keepAwake);
    /// Text events come only while this is on. Ctrl+V arrives as one, with the clipboard's text.
    void setTextInput(bool enabled);
    void setClipboardText(const std::string& text);

private:
    struct Native;
    std::unique_ptr<Native> native_;
};

} // namespace lumora
