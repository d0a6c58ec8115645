/*
 * Turns the window's last place into stored JSON and back, and picks the rectangle that the next
 * window opens in. `parse` lets through only a frame that is complete and has a positive size,
 * wherever it lies. `placeWindow` then holds it against the present screens, and keeps the whole
 * rectangle, or only its size, or neither.
 */
#include "platform/window/window_place.hpp"

#include "platform/json_fields.hpp"
#include "platform/storage/storage.hpp"

#include <algorithm>
#include <cstdint>

namespace lumora {
namespace {

/// In wide numbers, since a stored place may be anything.
bool inside(const PixelRect& inner, const PixelRect& outer) {
    // One side is widened before the sum, so an `x` near the top of `int` plus a width cannot
    // overflow.
    const auto end = [](int start, int length) { return std::int64_t{start} + length; };
    return inner.x >= outer.x && inner.y >= outer.y &&
           end(inner.x, inner.width) <= end(outer.x, outer.width) &&
           end(inner.y, inner.height) <= end(outer.y, outer.height);
}

bool fits(PixelSize size, const PixelRect& area) {
    return size.width <= area.width && size.height <= area.height;
}

PixelRect centred(PixelSize size, const PixelRect& area) {
    return {area.x + (area.width - size.width) / 2, area.y + (area.height - size.height) / 2, size.width,
            size.height};
}

} // namespace

WindowPlace WindowPlace::read(const Storage& storage) {
    return parse(storage.read(STORE_NAME));
}

WindowPlace WindowPlace::parse(const std::optional<std::string>& text) {
    const Json stored = parseJson(text.value_or("{}"));
    WindowPlace place{.fullscreen = field<bool>(stored, "fullscreen").value_or(false)};
    const auto x = field<int>(stored, "x");
    const auto y = field<int>(stored, "y");
    const auto width = field<int>(stored, "width");
    const auto height = field<int>(stored, "height");
    // All four numbers or no frame: a missing one or a width of 0 leaves `frame` empty, while
    // `fullscreen` is still kept.
    if (x && y && width && height && *width > 0 && *height > 0) {
        place.frame = PixelRect{*x, *y, *width, *height};
    }
    return place;
}

void WindowPlace::store(Storage& storage) const {
    Json stored{{"fullscreen", fullscreen}};
    if (frame) {
        stored.update({{"x", frame->x}, {"y", frame->y}, {"width", frame->width}, {"height", frame->height}});
    }
    storage.flush(STORE_NAME, jsonText(stored));
}

PixelRect placeWindow(const std::optional<PixelRect>& last, PixelSize fallback,
                      std::span<const Screen> screens) {
    if (screens.empty()) {
        return last.value_or(PixelRect{0, 0, fallback.width, fallback.height});
    }
    const PixelRect& first = screens.front().usable;
    if (!last) {
        return centred(fallback, first);
    }
    const PixelSize size{last->width, last->height};
    // The place is tested against the whole screen, but the size against the usable part. With
    // 1920x1080 whole and 1920x1040 usable, 800x1040 at (0, 40) stays, and 800x1080 at (0, 0) does
    // not.
    if (std::ranges::any_of(screens, [&](const Screen& screen) {
            return inside(*last, screen.whole) && fits(size, screen.usable);
        })) {
        return *last;
    }
    return centred(fits(size, first) ? size : fallback, first);
}

} // namespace lumora
