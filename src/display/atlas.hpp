#pragma once

#include "display/geometry.hpp"
#include "platform/bitmap.hpp"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lumora {

/// One named picture on a sheet, in the sheet's pixels.
struct AtlasRegion {
    std::string name;
    Rect pixels;
    /// The parts of it that hold any pixel, measured from its corner; empty when it is drawn whole.
    std::vector<Rect> shown = {};
};

/// Reads the XML list of a sheet's regions; nothing when it is malformed.
[[nodiscard]] std::optional<std::vector<AtlasRegion>> parseAtlas(std::string_view description);

/// Which pixels of a sheet hold anything, a bit each: all that trimming reads of a sheet, taken row by row
/// from one that is never held whole.
class SheetCoverage {
public:
    SheetCoverage(int width, int height)
        : width_(width), height_(height), filled_(static_cast<std::size_t>(width) * height) {}
    explicit SheetCoverage(const Bitmap& sheet);

    /// Row `y`'s pixels, four bytes each, as many as the sheet is wide.
    void addRow(int y, std::span<const std::uint8_t> pixels);

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    [[nodiscard]] bool filled(int x, int y) const {
        return filled_[static_cast<std::size_t>(y) * width_ + x];
    }

private:
    int width_;
    int height_;
    std::vector<bool> filled_;
};

/// Finds the parts of each large region that hold any pixel, when the rest is worth leaving out.
void trimRegions(std::vector<AtlasRegion>& regions, const SheetCoverage& sheet);
inline void trimRegions(std::vector<AtlasRegion>& regions, const Bitmap& sheet) {
    trimRegions(regions, SheetCoverage(sheet));
}

} // namespace lumora
