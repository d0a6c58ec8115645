#pragma once

#include "platform/pixel_size.hpp"

namespace lumora {

/// The largest 3:4 window that sits comfortably on a desktop of that size.
[[nodiscard]] PixelSize defaultWindowSize(PixelSize desktop);

/// The largest stage, between 3:4 and 1:2, that fits that window.
[[nodiscard]] PixelSize stageSizeFor(PixelSize window);

/// Where the stage lies in a window: as large as its shape allows, and centred.
[[nodiscard]] PixelRect letterbox(PixelSize stage, PixelSize window);

} // namespace lumora
