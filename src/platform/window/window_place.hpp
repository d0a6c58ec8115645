#pragma once

#include "platform/pixel_size.hpp"

#include <optional>
#include <span>
#include <string>

namespace lumora {

class Storage;

/// The window as the player left it: where it stood and how large it was out of full screen, and whether it
/// was in full screen. It is kept beside the player's progress, and read before the window opens.
struct WindowPlace {
    static constexpr const char* STORE_NAME = "DesktopWindow";

    /// The inside of the window, without the frame that the desktop draws around it.
    std::optional<PixelRect> frame;
    bool fullscreen = false;

    bool operator==(const WindowPlace&) const = default;

    /// What was stored; nothing of what does not make sense.
    [[nodiscard]] static WindowPlace read(const Storage& storage);
    [[nodiscard]] static WindowPlace parse(const std::optional<std::string>& text);
    void store(Storage& storage) const;
};

/// One of the desktop's screens, whole and without its panels.
struct Screen {
    PixelRect whole;
    PixelRect usable;
};

/// Where a window opens on the screens that there are now: in its last place if that still lies on one, else
/// at its last size in the middle of the first screen, or at `fallback` there if that size fits no screen.
[[nodiscard]] PixelRect placeWindow(const std::optional<PixelRect>& last, PixelSize fallback,
                                    std::span<const Screen> screens);

} // namespace lumora
