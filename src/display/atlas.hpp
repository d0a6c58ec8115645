#pragma once

#include "display/geometry.hpp"
#include "platform/bitmap.hpp"

#include <optional>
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

/// Finds the parts of each large region that hold any pixel, when the rest is worth leaving out.
void trimRegions(std::vector<AtlasRegion>& regions, const Bitmap& sheet);

} // namespace lumora
