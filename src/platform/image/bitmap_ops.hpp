#pragma once

#include "platform/bitmap.hpp"
#include "platform/pixel_size.hpp"

#include <vector>

namespace lumora {

/// Filtered, so that it is smooth whether it grows or shrinks.
[[nodiscard]] Bitmap scaled(const Bitmap& source, PixelSize size);
/// Half as wide and as high, at least a pixel, each pixel the mean of the two by two beneath it.
[[nodiscard]] Bitmap halved(const Bitmap& source);
/// Every smaller level of mip-maps, down to one pixel, each halved from the one before.
[[nodiscard]] std::vector<Bitmap> mipmapsOf(const Bitmap& source);
/// What lies outside the source is transparent.
[[nodiscard]] Bitmap cropped(const Bitmap& source, PixelRect area);

/// Replaces the target's pixels, with the source's top left corner at (x, y); clipped to the target.
void copyInto(Bitmap& target, const Bitmap& source, int x, int y);
/// The same, but laid over what is there.
void blendInto(Bitmap& target, const Bitmap& source, int x, int y);

} // namespace lumora
