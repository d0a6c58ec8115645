#pragma once

#include "display/geometry.hpp"
#include "platform/window/window_event.hpp"

#include <concepts>
#include <string>
#include <string_view>

namespace lumora {

class Node;

/// An event is any struct that carries its name as the constant `NAME`.
template <typename E>
concept Event = std::same_as<decltype(E::NAME), const std::string_view>;

/// The journey of one event. A listener that takes it as its second argument may end that journey.
class EventFlow {
public:
    explicit EventFlow(Node& source) : source_(source) {}

    /// The node that sent the event, or that was touched.
    [[nodiscard]] Node& source() const { return source_; }
    /// The other listeners of the current node still hear the event; no further node does.
    void stop() { stopped_ = true; }
    [[nodiscard]] bool stopped() const { return stopped_; }

private:
    Node& source_;
    bool stopped_ = false;
};

/// Broadcast once a frame, after the tweens have moved.
struct EnterFrame {
    static constexpr std::string_view NAME = "EnterFrame";
    double seconds = 0;
};

/// The one pointer, finger or mouse. All phases go to the node on which it came down, and bubble from there.
struct Touch {
    static constexpr std::string_view NAME = "Touch";
    enum class Phase { Began, Moved, Ended };

    Phase phase = Phase::Began;
    /// In stage pixels, like `previous`; see `Node::toLocal`.
    Point position;
    Point previous;
    /// The game lost the pointer, so this end is no tap.
    bool cancelled = false;
};

/// The mouse wheel over a point. It goes to the node under that point and bubbles from there, until the first
/// thing that scrolls stops it.
struct Wheel {
    static constexpr std::string_view NAME = "Wheel";

    /// In stage pixels.
    Point position;
    /// Notches of the wheel: `x` to the right, `y` away from the player, as a page is scrolled up.
    Point steps;
};

/// Text typed or pasted; sent to the node that has the keyboard focus.
struct TextTyped {
    static constexpr std::string_view NAME = "TextTyped";
    std::string text;
};

/// An editing key; sent to the node that has the keyboard focus.
struct EditKeyPressed {
    static constexpr std::string_view NAME = "EditKeyPressed";
    EditKey key = EditKey::Enter;
};

/// Sent to a node that gains or loses the keyboard focus.
struct FocusChanged {
    static constexpr std::string_view NAME = "FocusChanged";
    bool focused = false;
};

} // namespace lumora
