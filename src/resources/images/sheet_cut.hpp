#pragma once

#include "display/atlas.hpp"
#include "platform/bitmap.hpp"

#include <functional>
#include <string_view>
#include <vector>

namespace lumora {

/// The regions of a sheet that a screen will show, laid out on a smaller sheet of their own, and those that
/// it will not, where they were.
struct CutSheet {
    Bitmap pixels;
    /// On `pixels`.
    std::vector<AtlasRegion> kept;
    /// Still on the whole sheet.
    std::vector<AtlasRegion> left;
};

/// Copies each region that `wanted` names, with the transparent border round it that keeps its edge clean
/// when it is filtered or mip-mapped, onto a sheet that holds just them, in shelves of the tallest first.
/// Regions keep their fractions of a pixel and their trimmed parts.
[[nodiscard]] CutSheet cutOut(const Bitmap& sheet, std::vector<AtlasRegion> regions,
                              const std::function<bool(std::string_view)>& wanted);

} // namespace lumora
