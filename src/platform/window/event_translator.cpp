/*
 * Gathers SDL events into a list of the game's own, which takeEvents hands over and empties.
 * Positions are turned from window units into stage pixels through the letterbox of the window
 * size given with the event. Whether the pointer is down and whether the window is active are
 * remembered between calls, so that repeated reports add nothing. The full-screen keys set a flag
 * of their own and do not enter the list.
 */
#include "platform/window/event_translator.hpp"

#include "platform/window/stage_fit.hpp"

#include <SDL_clipboard.h>

#include <utility>

namespace lumora {
namespace {

constexpr std::pair<SDL_Keycode, EditKey> EDIT_KEYS[] = {
    {SDLK_BACKSPACE, EditKey::Backspace}, {SDLK_DELETE, EditKey::Delete},  {SDLK_LEFT, EditKey::Left},
    {SDLK_RIGHT, EditKey::Right},         {SDLK_HOME, EditKey::Home},      {SDLK_END, EditKey::End},
    {SDLK_RETURN, EditKey::Enter},        {SDLK_KP_ENTER, EditKey::Enter},
};

std::string clipboardText() {
    // SDL hands over a copy that has to be given back with SDL_free.
    char* text = SDL_GetClipboardText();
    std::string copy = text != nullptr ? text : "";
    SDL_free(text);
    return copy;
}

bool isPaste(const SDL_Keysym& key) {
    // On a Cyrillic layout no key is "v", so its place on the keyboard counts too.
    return (key.mod & KMOD_CTRL) != 0 && (key.sym == SDLK_v || key.scancode == SDL_SCANCODE_V);
}

} // namespace

void EventTranslator::translate(const SDL_Event& event, PixelSize window) {
    using enum PointerEvent::Phase;
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // A press counts only on the stage, but its release counts anywhere, so a drag that ends
        // in a side band still gets its Up. A release whose press was not taken is dropped.
        if (const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            event.button.button == SDL_BUTTON_LEFT && pressed_ != down &&
            (!down || onStageAt(event.button.x, event.button.y, window))) {
            pressed_ = down;
            onPointer(down ? Down : Up, event.button.x, event.button.y, window);
        }
        break;
    case SDL_MOUSEWHEEL: onWheel(event.wheel, window); break;
    case SDL_MOUSEMOTION:
        if (pressed_) {
            onPointer(Move, event.motion.x, event.motion.y, window);
        }
        break;
    case SDL_KEYDOWN: onKeyDown(event.key.keysym, event.key.repeat != 0); break;
    case SDL_KEYUP:
        // Sent on release, as a key held down repeats its key-down event but not its key-up.
        if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) {
            events_.emplace_back(BackKeyEvent{});
        }
        break;
    case SDL_TEXTINPUT: events_.emplace_back(TextEvent{event.text.text}); break;
    case SDL_WINDOWEVENT: onWindow(event.window); break;
    case SDL_QUIT: events_.emplace_back(QuitEvent{}); break;
    default: break;
    }
}

std::vector<WindowEvent> EventTranslator::takeEvents() {
    return std::exchange(events_, {});
}

void EventTranslator::onPointer(PointerEvent::Phase phase, int x, int y, PixelSize window) {
    const auto [stageX, stageY] = onStage(x, y, window);
    events_.emplace_back(PointerEvent{phase, stageX, stageY});
}

void EventTranslator::onWheel(const SDL_MouseWheelEvent& wheel, PixelSize window) {
    if (!onStageAt(wheel.mouseX, wheel.mouseY, window)) {
        return;
    }
    // Taken as the desktop delivers it: a player who chose natural scrolling has it flipped already.
    const auto [stageX, stageY] = onStage(wheel.mouseX, wheel.mouseY, window);
    events_.emplace_back(WheelEvent{stageX, stageY, wheel.preciseX, wheel.preciseY});
}

std::pair<double, double> EventTranslator::onStage(int x, int y, PixelSize window) const {
    // For a 600x800 stage in a 500x400 window the box is 300x400 at x 100, so the point (250, 200)
    // becomes (300, 400). The box is at least one pixel each way, so there is no division by zero.
    const PixelRect box = letterbox(stage_, window);
    return {static_cast<double>(x - box.x) * stage_.width / box.width,
            static_cast<double>(y - box.y) * stage_.height / box.height};
}

bool EventTranslator::onStageAt(int x, int y, PixelSize window) const {
    const PixelRect box = letterbox(stage_, window);
    // The right and bottom edges are left out, so that mapped points stay below the stage's width
    // and height.
    return x >= box.x && x < box.x + box.width && y >= box.y && y < box.y + box.height;
}

void EventTranslator::onKeyDown(const SDL_Keysym& key, bool repeated) {
    const bool enter = key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER;
    if (key.sym == SDLK_F11 || (enter && (key.mod & KMOD_ALT) != 0)) {
        // A key held down would flicker between the two.
        fullscreenToggled_ = fullscreenToggled_ != !repeated;
        // Leaves before the edit keys, so that Alt+Enter is not also sent as Enter.
        return;
    }
    if (isPaste(key) && SDL_IsTextInputActive() == SDL_TRUE) {
        events_.emplace_back(TextEvent{clipboardText()});
    }
    for (const auto& [code, editKey] : EDIT_KEYS) {
        if (code == key.sym) {
            events_.emplace_back(EditKeyEvent{editKey});
        }
    }
}

void EventTranslator::onWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: setActive(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED: setActive(false); break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: events_.emplace_back(ExposeEvent{}); break;
    default: break;
    }
}

void EventTranslator::setActive(bool active) {
    // Losing the focus and then being minimised gives one Deactivate. The window counts as active
    // from the start, so a first gain of focus sends nothing.
    if (std::exchange(active_, active) != active) {
        events_.push_back(active ? WindowEvent(ActivateEvent{}) : WindowEvent(DeactivateEvent{}));
    }
}

} // namespace lumora
