#pragma once

#include "display/bitmap_font.hpp"
#include "standins/device/stand_in_texts.hpp"

#include <functional>

namespace lumora {

/// What the stand-ins write with.
struct StandInSkin {
    /// The game's font; null until it has loaded.
    std::function<Font()> font;
    const StandInTexts& texts;
};

} // namespace lumora
