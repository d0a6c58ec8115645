#pragma once

#include "level/view/play_view_kit.hpp"
#include "platform/signal.hpp"

namespace lumora {

/// The board's touch surface. It reads a finger as one drag or one tap, and leaves it to the rules to say
/// whether anything comes of that.
class TouchInput final : public Node {
public:
    explicit TouchInput(const rules::Play& play);

    /// A finger that is down when the turn is taken away counts for nothing more.
    void hear(const event::TouchChanged& /*changed*/) { start_.reset(); }

    /// The end of the swap may lie outside the board.
    Signal<rules::Swap> dragged;
    Signal<rules::Cell> tapped;

protected:
    [[nodiscard]] std::optional<Rect> ownBounds() const override;

private:
    void touchField(const Touch& touch);
    void moved(Point position);

    const rules::Play& play_;
    /// Where the finger came down, while it lies on an object and has asked for nothing yet.
    std::optional<Point> start_;
};

} // namespace lumora
