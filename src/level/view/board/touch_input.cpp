/*
 * Turns the touches of one press into at most one signal, with start_ as the state between them. A
 * press on a cell with a gem sets it, and the drag or the release that uses it empties it, so
 * later moves of the same finger do nothing. Outside the player's turn touches pass through
 * unhandled.
 */
#include "level/view/board/touch_input.hpp"

namespace lumora {
namespace {

constexpr double DRAG_DISTANCE = GEM_SIZE / 2;

rules::Cell mainDirection(Point way) {
    if (std::abs(way.x) > std::abs(way.y)) {
        return way.x > 0 ? rules::RIGHT : rules::LEFT;
    }
    return way.y > 0 ? rules::DOWN : rules::UP;
}

} // namespace

TouchInput::TouchInput(const rules::Play& play) : play_(play) {
    on<Touch>([this](const Touch& touch, EventFlow& flow) {
        if (play_.isPlayersTurn()) {
            flow.stop();
            touchField(touch);
        }
    });
}

std::optional<Rect> TouchInput::ownBounds() const {
    return Rect{0, 0, FIELD_SIZE.width, FIELD_SIZE.height};
}

void TouchInput::touchField(const Touch& touch) {
    const Point position = toLocal(touch.position);
    if (touch.phase == Touch::Phase::Began) {
        start_ = play_.board().gem(cellAt(position)) != nullptr ? std::optional(position) : std::nullopt;
    } else if (start_ && touch.phase == Touch::Phase::Moved) {
        moved(position);
    } else if (const auto start = std::exchange(start_, std::nullopt); start && !touch.cancelled) {
        // A cancelled touch still clears start_, but taps nothing.
        tapped.emit(cellAt(*start));
    }
}

void TouchInput::moved(Point position) {
    const Point way = position - *start_;
    // The longer axis must exceed half a cell; until then the press can still become a tap.
    if (std::max(std::abs(way.x), std::abs(way.y)) > DRAG_DISTANCE) {
        const rules::Cell cell = cellAt(*std::exchange(start_, std::nullopt));
        dragged.emit({cell, cell + mainDirection(way)});
    }
}

} // namespace lumora
