#pragma once

#include "platform/pixel_size.hpp"
#include "platform/window/window_event.hpp"

#include <SDL_events.h>

#include <vector>

namespace lumora {

/// Turns SDL's events into the game's. SDL reports the first finger as the mouse, so the two are one here.
class EventTranslator {
public:
    explicit EventTranslator(PixelSize stage) : stage_(stage) {}

    /// `window` is its size in the units in which the mouse is reported.
    void translate(const SDL_Event& event, PixelSize window);
    [[nodiscard]] std::vector<WindowEvent> takeEvents();

private:
    void onPointer(PointerEvent::Phase phase, int x, int y, PixelSize window);
    void onKeyDown(const SDL_Keysym& key);
    void onWindow(const SDL_WindowEvent& event);
    void setActive(bool active);

    PixelSize stage_;
    std::vector<WindowEvent> events_;
    bool pressed_ = false;
    bool active_ = true;
};

} // namespace lumora
