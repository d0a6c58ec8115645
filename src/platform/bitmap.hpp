#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace lumora {

/// A picture in main memory: rows from the top, four bytes a pixel (red, green, blue, alpha), with the
/// colours already multiplied by alpha.
class Bitmap {
public:
    static constexpr int CHANNELS = 4;
    /// Where alpha stands among a pixel's bytes.
    static constexpr int ALPHA = 3;
    /// The alpha of a pixel that lets nothing through, and the most that any byte of a pixel holds.
    static constexpr int OPAQUE = 255;

    Bitmap() = default;
    /// Fully transparent.
    Bitmap(int width, int height)
        : width_(width), height_(height), bytes_(static_cast<std::size_t>(width) * height * CHANNELS) {}

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    [[nodiscard]] bool empty() const { return bytes_.empty(); }

    [[nodiscard]] std::span<std::uint8_t> bytes() { return bytes_; }
    [[nodiscard]] std::span<const std::uint8_t> bytes() const { return bytes_; }

    [[nodiscard]] std::span<std::uint8_t, CHANNELS> pixel(int x, int y) {
        return bytes().subspan(offset(x, y)).first<CHANNELS>();
    }
    [[nodiscard]] std::span<const std::uint8_t, CHANNELS> pixel(int x, int y) const {
        return bytes().subspan(offset(x, y)).first<CHANNELS>();
    }

private:
    [[nodiscard]] std::size_t offset(int x, int y) const {
        return (static_cast<std::size_t>(y) * width_ + x) * CHANNELS;
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> bytes_;
};

} // namespace lumora
