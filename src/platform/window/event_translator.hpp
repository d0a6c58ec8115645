#pragma once

#include "platform/pixel_size.hpp"
#include "platform/window/window_event.hpp"

#include <SDL_events.h>

#include <utility>
#include <vector>

namespace lumora {

/// Turns SDL's events into the game's. SDL reports the first finger as the mouse, so the two are one here.
class EventTranslator {
public:
    explicit EventTranslator(PixelSize stage) : stage_(stage) {}

    /// `window` is its size in the units in which the mouse is reported.
    void translate(const SDL_Event& event, PixelSize window);
    [[nodiscard]] std::vector<WindowEvent> takeEvents();
    /// Whether F11 or Alt+Enter has been pressed an odd number of times since the last call.
    [[nodiscard]] bool takeFullscreenToggle() { return std::exchange(fullscreenToggled_, false); }

private:
    void onPointer(PointerEvent::Phase phase, int x, int y, PixelSize window);
    void onWheel(const SDL_MouseWheelEvent& wheel, PixelSize window);
    /// The stage pixel under a window point, wherever it lies; beside the stage it is off the stage's edges.
    [[nodiscard]] std::pair<double, double> onStage(int x, int y, PixelSize window) const;
    /// Whether a window point lies on the stage rather than in a band beside it.
    [[nodiscard]] bool onStageAt(int x, int y, PixelSize window) const;
    void onKeyDown(const SDL_Keysym& key, bool repeated);
    void onWindow(const SDL_WindowEvent& event);
    void setActive(bool active);

    PixelSize stage_;
    std::vector<WindowEvent> events_;
    bool pressed_ = false;
    bool active_ = true;
    bool fullscreenToggled_ = false;
};

} // namespace lumora
