#pragma once

#include "display/node.hpp"
#include "display/viewport.hpp"
#include "ui/kit/inertia.hpp"

namespace lumora {

/// The part of a map that the player drags up and down. What it holds extends upwards from its origin, which
/// starts on the screen's bottom edge. Content shorter than the screen stays there.
class MapScroller : public Node {
public:
    MapScroller(const Viewport& viewport, double contentHeight);

    /// Brings that height of the content to the middle of the screen, as far as the ends allow.
    void centreOn(double contentY);
    /// The same, smoothly; times are in seconds. `stopTweens` calls it off.
    void travelTo(double contentY, double seconds, double delay);

    Signal<> moved;

private:
    [[nodiscard]] double centring(double contentY) const;
    void scrollTo(double y);
    void touched(const Touch& touch, Node& source);
    void fingerMoved(const Touch& touch, Node& source);
    void wheeled(const Wheel& wheel, EventFlow& flow);

    const Viewport& viewport_;
    Inertia::Range range_;
    Inertia inertia_;
    /// In stage pixels.
    int touchStartY_ = 0;
    bool dragging_ = false;
    bool paused_ = false;
};

} // namespace lumora
