#pragma once

#include <algorithm>
#include <cstdint>

namespace lumora {

/// 0xRRGGBB.
using Rgb = std::uint32_t;

inline constexpr Rgb WHITE = 0xFFFFFF;
inline constexpr Rgb BLACK = 0x000000;

/// A colour as three channels from 0 to 1.
struct Channels {
    double red = 1;
    double green = 1;
    double blue = 1;
};

[[nodiscard]] constexpr Channels channelsOf(Rgb colour) {
    constexpr double STEP = 1.0 / 255;
    return {((colour >> 16) & 0xFF) * STEP, ((colour >> 8) & 0xFF) * STEP, (colour & 0xFF) * STEP};
}

/// Channels outside 0 to 1 are clamped.
[[nodiscard]] constexpr Rgb rgbOf(Channels channels) {
    const auto byte = [](double channel) {
        return static_cast<Rgb>(std::clamp(channel, 0.0, 1.0) * 255 + 0.5); // NOLINT(*-roundings): clamped
    };
    return byte(channels.red) << 16 | byte(channels.green) << 8 | byte(channels.blue);
}

[[nodiscard]] constexpr Rgb mix(Rgb from, Rgb to, double ratio) {
    const Channels a = channelsOf(from);
    const Channels b = channelsOf(to);
    return rgbOf({a.red + (b.red - a.red) * ratio, a.green + (b.green - a.green) * ratio,
                  a.blue + (b.blue - a.blue) * ratio});
}

/// How a picture is laid over what is already drawn. `Opaque` ignores alpha, and is the cheapest.
enum class Blend : std::uint8_t { Normal, Add, Multiply, Screen, Opaque };

} // namespace lumora
