#pragma once

#include "display/bitmap_font.hpp"
#include "standins/device/stand_in_texts.hpp"

#include <functional>

namespace lumora {

/// What the stand-ins write with.
struct StandInSkin {
    /// The game's font; null until it has loaded.
    std::function<Font()> font;
    /// A plain face for what the device's boxes say; null until it has loaded, and may be left out.
    std::function<Font()> plainFont;
    const StandInTexts& texts;
};

} // namespace lumora
