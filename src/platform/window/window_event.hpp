#pragma once

#include <string>
#include <variant>

namespace lumora {

/// The mouse's left button or the first finger, in stage pixels; beyond the stage it goes on counting.
/// Hovering is not a move.
struct PointerEvent {
    enum class Phase { Down, Move, Up };

    Phase phase;
    double x;
    double y;
};

/// The mouse wheel, or two fingers on a touchpad, over a point of the stage in stage pixels. The steps count
/// the wheel's notches, in fractions from a touchpad: `dy` away from the player, `dx` to the right.
struct WheelEvent {
    double x;
    double y;
    double dx;
    double dy;
};

/// Escape.
struct BackKeyEvent {};

/// Typed or pasted characters, in UTF-8.
struct TextEvent {
    std::string text;
};

enum class EditKey { Backspace, Delete, Left, Right, Home, End, Enter };

struct EditKeyEvent {
    EditKey key;
};

/// The window has the focus again. Only changes are reported, and a window starts active.
struct ActivateEvent {};
/// It lost the focus or was minimised.
struct DeactivateEvent {};
/// It was uncovered or resized, and wants painting even while the game is stopped.
struct ExposeEvent {};
struct QuitEvent {};

using WindowEvent = std::variant<PointerEvent, WheelEvent, BackKeyEvent, TextEvent, EditKeyEvent,
                                 ActivateEvent, DeactivateEvent, ExposeEvent, QuitEvent>;

} // namespace lumora
