/*
 * Opens an SDL window with an OpenGL ES 2 context and passes its events on as the game's own. The
 * stage is sized once, from the first drawable area; later resizes change only where it lies in
 * the window and how large it appears. Each event goes to the translator, and window events then
 * update the remembered ordinary frame, which is restored after full screen and reported by place.
 */
#include "platform/window/window.hpp"

#include "platform/image/surface.hpp"
#include "platform/startup_error.hpp"
#include "platform/window/event_translator.hpp"
#include "platform/window/stage_fit.hpp"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>

namespace lumora {
namespace {

constexpr PixelSize MIN_SIZE{120, 120};
// Used when SDL reports no display whose bounds can be read.
constexpr PixelSize ASSUMED_DESKTOP{1280, 800};
/// Waiting for a slower display than this would slow the game down.
constexpr int MIN_SYNCED_REFRESH_RATE = 59;

[[noreturn]] void fail(std::string_view what) {
    throw StartupError(fmt::format("{}: {}", what, SDL_GetError()));
}

/// SDL's video side, for as long as this lives.
struct Video {
    Video() {
        SDL_SetHint(SDL_HINT_APP_NAME, "Lumora");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            fail("there is no display to open a window on");
        }
        // With no display SDL falls back on a driver that shows nothing.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        // A driver named in the environment was asked for, so it is let through even if it shows
        // nothing.
        if ((driver == "offscreen" || driver == "dummy") && SDL_getenv("SDL_VIDEODRIVER") == nullptr) {
            // A constructor that throws gets no destructor call, so the video side is closed here.
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw StartupError("there is no display to open a window on");
        }
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

PixelRect rectOf(const SDL_Rect& rect) {
    return {rect.x, rect.y, rect.w, rect.h};
}

std::vector<Screen> screens() {
    std::vector<Screen> found;
    for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
        SDL_Rect whole{};
        SDL_Rect usable{};
        if (SDL_GetDisplayBounds(display, &whole) == 0 && SDL_GetDisplayUsableBounds(display, &usable) == 0) {
            found.push_back({rectOf(whole), rectOf(usable)});
        }
    }
    return found;
}

PixelRect openingFrame(const WindowOptions& options) {
    const std::vector<Screen> now = screens();
    const PixelSize desktop =
        now.empty() ? ASSUMED_DESKTOP : PixelSize{now.front().usable.width, now.front().usable.height};
    // With a size given outright the remembered frame is not used.
    if (options.size) {
        return placeWindow(std::nullopt, *options.size, now);
    }
    return placeWindow(options.last.frame, defaultWindowSize(desktop), now);
}

SDL_Window* createWindow(const std::string& title, const WindowOptions& options) {
    // SDL reads these attributes when it makes the window and the context, so they have to be set
    // before.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    const PixelRect frame = openingFrame(options);
    const bool fullscreen = options.fullscreen || options.last.fullscreen;
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), frame.x, frame.y, frame.width, frame.height,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                             (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    if (window == nullptr) {
        fail("cannot open a window");
    }
    SDL_SetWindowMinimumSize(window, MIN_SIZE.width, MIN_SIZE.height);
    return window;
}

SDL_GLContext createContext(SDL_Window* window) {
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (context == nullptr) {
        fail("the graphics driver offers no OpenGL ES 2");
    }
    return context;
}

// In pixels, which can be more than the window's own units on a high-density display.
PixelSize drawableSizeOf(SDL_Window* window) {
    PixelSize size;
    SDL_GL_GetDrawableSize(window, &size.width, &size.height);
    return size;
}

SDL_DisplayMode desktopMode(SDL_Window* window) {
    // Zeroed, so that a failed query leaves a refresh rate of 0 and the swap is then not synced.
    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window), &mode);
    return mode;
}

} // namespace

struct Window::Native {
    Native(const std::string& title, const WindowOptions& options)
        : window(createWindow(title, options), &SDL_DestroyWindow),
          context(createContext(window.get()), &SDL_GL_DeleteContext),
          stage(stageSizeFor(drawableSizeOf(window.get()))),
          translator(stage),
          normal(openingFrame(options)) {
        // The frame asked for is kept before noteNormalFrame overwrites it with what the window
        // reports.
        if (!fullscreen()) {
            unplaced = normal;
        }
        noteNormalFrame();
    }

    [[nodiscard]] bool fullscreen() const {
        return (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    }

    /// A desktop puts the frame where the inside was asked for, so the inside is put right once it shows.
    void placeOnceShown(const SDL_WindowEvent& event) {
        if (unplaced && event.event == SDL_WINDOWEVENT_EXPOSED) {
            SDL_SetWindowPosition(window.get(), unplaced->x, unplaced->y);
            unplaced.reset();
        }
    }

    /// Full screen and a maximised window have a place of their own, and the one to come back to stays.
    void noteNormalFrame() {
        constexpr Uint32 NOT_NORMAL =
            SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED;
        if ((SDL_GetWindowFlags(window.get()) & NOT_NORMAL) == 0) {
            SDL_GetWindowPosition(window.get(), &normal.x, &normal.y);
            SDL_GetWindowSize(window.get(), &normal.width, &normal.height);
        }
    }

    // Members are built in this order and destroyed in reverse: SDL's video comes before the
    // window, the window before its context, and the stage before the translator that is built
    // from it.
    Video video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window;
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context;
    PixelSize stage;
    EventTranslator translator;
    PixelRect normal;
    std::optional<PixelRect> unplaced;
};

Window::Window(const std::string& title, const WindowOptions& options)
    : native_(std::make_unique<Native>(title, options)) {
    const bool synced = desktopMode(native_->window.get()).refresh_rate >= MIN_SYNCED_REFRESH_RATE;
    SDL_GL_SetSwapInterval(synced ? 1 : 0);
    // SDL by itself holds the screen saver off and may start with text input on, so both are set
    // outright.
    setKeepAwake(false);
    setTextInput(false);
}

// Defined here, where Native is complete, as deleting it requires.
Window::~Window() = default;

PixelSize Window::stageSize() const {
    return native_->stage;
}

PixelSize Window::drawableSize() const {
    return drawableSizeOf(native_->window.get());
}

PixelRect Window::viewport() const {
    // Measured in drawable pixels, while the pointer is mapped with the window's own units.
    return letterbox(stageSize(), drawableSize());
}

std::vector<WindowEvent> Window::waitForEvents(Millis timeout) {
    SDL_Event event;
    // A negative timeout becomes 0 and does not wait, where SDL would take -1 as waiting without
    // end. The upper bound of an hour keeps the cast within int.
    const auto limit = static_cast<int>(std::clamp<Millis>(timeout, 0, MS_PER_HOUR));
    // Waits for the first event only, then drains those already queued.
    for (int got = SDL_WaitEventTimeout(&event, limit); got != 0; got = SDL_PollEvent(&event)) {
        PixelSize size;
        SDL_GetWindowSize(native_->window.get(), &size.width, &size.height);
        native_->translator.translate(event, size);
        if (event.type == SDL_WINDOWEVENT) {
            native_->placeOnceShown(event.window);
            native_->noteNormalFrame();
        }
    }
    if (native_->translator.takeFullscreenToggle()) {
        setFullscreen(!fullscreen());
    }
    return native_->translator.takeEvents();
}

void Window::wake() {
    // The translator ignores this event; it serves to end the wait, so waitForEvents may return an
    // empty list.
    SDL_Event event{};
    event.type = SDL_USEREVENT;
    SDL_PushEvent(&event);
}

void Window::present() {
    SDL_GL_SwapWindow(native_->window.get());
}

void Window::setFullscreen(bool fullscreen) {
    if (!fullscreen) {
        // Keeps the position to be put back at the next exposure, as noteNormalFrame may overwrite
        // the normal frame before then.
        native_->unplaced = native_->normal;
    }
    SDL_SetWindowFullscreen(native_->window.get(), fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool Window::fullscreen() const {
    return native_->fullscreen();
}

WindowPlace Window::place() const {
    // In full screen the frame is still the last ordinary one.
    return {native_->normal, fullscreen()};
}

void Window::setIcon(const Bitmap& icon) {
    // The surface lasts until the end of this statement, which is enough since SDL keeps its own
    // copy.
    SDL_SetWindowIcon(native_->window.get(), toSurface(icon).get());
}

void Window::setKeepAwake(bool keepAwake) {
    keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void Window::setTextInput(bool enabled) {
    enabled ? SDL_StartTextInput() : SDL_StopTextInput();
}

void Window::setClipboardText(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

} // namespace lumora
