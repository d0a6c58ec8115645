#pragma once

#include "display/colour.hpp"

namespace lumora {

/// Packs a tint as clips and particles do: each channel is clamped, and cut rather than rounded.
[[nodiscard]] constexpr Rgb truncatedRgb(Channels channels) {
    // Without it, a byte that has been divided by 255 could come back one too low.
    constexpr double ROUNDING_ERROR = 1e-9;
    const auto cut = [](double channel) {
        return static_cast<int>(std::clamp(channel, 0.0, 1.0) * 255 + ROUNDING_ERROR) / 255.0;
    };
    return rgbOf({cut(channels.red), cut(channels.green), cut(channels.blue)});
}

} // namespace lumora
