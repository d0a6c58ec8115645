/*
 * Turns gestures into pointer events for the game and runs a frame after each one, so that a
 * press, its moves and its release never fall into the same frame.
 */
#include "finger.hpp"

namespace lumora::drive {
namespace {

constexpr int DRAG_FRAMES = 8;

PointerEvent pointer(PointerEvent::Phase phase, Point point) {
    return {phase, point.x, point.y};
}

} // namespace

void Finger::tap(Point point) {
    send(pointer(PointerEvent::Phase::Down, point));
    send(pointer(PointerEvent::Phase::Up, point));
}

void Finger::drag(Point from, Point to) {
    send(pointer(PointerEvent::Phase::Down, from));
    for (int step = 1; step <= DRAG_FRAMES; ++step) {
        // Step 4 of 8 is halfway and step 8 lands on `to`, so the release happens where the last
        // move ended.
        send(pointer(PointerEvent::Phase::Move, from + (to - from) * step / DRAG_FRAMES));
    }
    send(pointer(PointerEvent::Phase::Up, to));
}

void Finger::send(const WindowEvent& event) {
    device_.game().handle(event);
    device_.frame();
}

Point Finger::onStage(Point design) const {
    return device_.game().viewport().toStage().apply(design);
}

} // namespace lumora::drive
