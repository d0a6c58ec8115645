/*
 * Copies a bitmap into a new SDL surface, then turns its colours in place from alpha-multiplied to
 * straight. A surface that could not be created is returned null, before its pixels are touched.
 */
#include "platform/image/surface.hpp"

#include <algorithm>

namespace lumora {
namespace {

constexpr unsigned OPAQUE = Bitmap::OPAQUE;
constexpr int ALPHA = Bitmap::ALPHA;

// A row of four-byte pixels needs no padding, so a surface and a bitmap are laid out alike.
std::uint8_t* pixelsOf(const Surface& surface) {
    return static_cast<std::uint8_t*>(surface->pixels);
}

template <typename Convert>
void convertTranslucent(std::uint8_t* pixels, std::size_t size, Convert convert) {
    for (std::uint8_t* pixel = pixels; pixel != pixels + size; pixel += Bitmap::CHANNELS) {
        const unsigned alpha = pixel[ALPHA];
        for (int channel = 0; alpha != OPAQUE && channel < ALPHA; ++channel) {
            // Alpha 0 never reaches `convert`, which divides by it.
            pixel[channel] = alpha == 0 ? 0 : static_cast<std::uint8_t>(convert(pixel[channel], alpha));
        }
    }
}

} // namespace

Surface toSurface(const Bitmap& bitmap) {
    Surface surface(
        SDL_CreateRGBSurfaceWithFormat(0, bitmap.width(), bitmap.height(), 0, SDL_PIXELFORMAT_RGBA32));
    if (surface) {
        std::ranges::copy(bitmap.bytes(), pixelsOf(surface));
        convertTranslucent(pixelsOf(surface), bitmap.bytes().size(), [](unsigned colour, unsigned alpha) {
            // Adding half of alpha rounds to nearest: with OPAQUE at 255, colour 64 at alpha 128
            // gives 16384 / 128 = 128. A colour above its alpha would overflow the byte without
            // the cap.
            return std::min(OPAQUE, (colour * OPAQUE + alpha / 2) / alpha);
        });
    }
    return surface;
}

} // namespace lumora
