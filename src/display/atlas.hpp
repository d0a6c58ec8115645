#pragma once

#include "display/geometry.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumora {

/// One named picture on a sheet, in the sheet's pixels.
struct AtlasRegion {
    std::string name;
    Rect pixels;
};

/// Reads the XML list of a sheet's regions; nothing when it is malformed.
[[nodiscard]] std::optional<std::vector<AtlasRegion>> parseAtlas(std::string_view description);

} // namespace lumora
