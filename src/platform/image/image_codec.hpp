#pragma once

#include "platform/bitmap.hpp"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace lumora {

inline constexpr std::int64_t MAX_IMAGE_PIXELS = std::int64_t{4096} * 4096;

// All of these may be called from any thread.

/// Reads PNG or JPEG, told apart by content, straight into the bitmap: nothing else of its size is held.
/// Nothing if it does not decode, or if its header promises more than `maxPixels`, which is checked before
/// any memory is taken for them.
[[nodiscard]] std::optional<Bitmap> decodeImage(std::string_view bytes,
                                                std::int64_t maxPixels = MAX_IMAGE_PIXELS);
[[nodiscard]] std::optional<Bitmap> loadImage(const std::filesystem::path& file,
                                              std::int64_t maxPixels = MAX_IMAGE_PIXELS);
/// A PNG's pixels a row at a time, from the top, as `decodeImage` gives them, so that a picture wanted only
/// in parts need never be held whole: `size` hears its width and height first, and may refuse them; then
/// `row` hears each row as soon as it is decoded, and the row's bytes are gone when it returns. False where
/// the file does not decode, is refused, or promises more than `maxPixels`; rows handed over until then
/// stand. A PNG stored in passes, in another depth than 8 bits or in colours that need converting is decoded
/// whole, and then handed over row by row all the same.
[[nodiscard]] bool decodePngRows(std::string_view bytes,
                                 const std::function<bool(int width, int height)>& size,
                                 const std::function<void(int y, std::span<const std::uint8_t> pixels)>& row,
                                 std::int64_t maxPixels = MAX_IMAGE_PIXELS);
/// The picture with each side cut to 1 / `divisor` (2, 4 or 8) of itself. A JPEG is cut as it is decoded,
/// which takes a fraction of the time and memory of the whole picture; a PNG is read whole first.
[[nodiscard]] std::optional<Bitmap> loadPreview(const std::filesystem::path& file, int divisor);

/// Empty for an empty bitmap.
[[nodiscard]] std::string encodePng(const Bitmap& bitmap);
[[nodiscard]] bool savePng(const Bitmap& bitmap, const std::filesystem::path& file);

} // namespace lumora
