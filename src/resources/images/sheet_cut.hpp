#pragma once

#include "display/atlas.hpp"
#include "platform/bitmap.hpp"
#include "platform/pixel_size.hpp"

#include <cstdint>
#include <functional>
#include <span>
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

/// Cuts a sheet as its rows come, so that it is never held whole: the regions that `wanted` names are laid
/// out from their places alone, and each row hands over its share of them.
class SheetCutter {
public:
    /// Regions that a damaged description puts beyond the sheet are left, and draw as they would have from
    /// the whole sheet.
    SheetCutter(PixelSize sheet, std::span<const AtlasRegion> regions,
                const std::function<bool(std::string_view)>& wanted);

    /// None of the regions wanted lies on the sheet: there is nothing to cut out.
    [[nodiscard]] bool empty() const { return pieces_.empty(); }
    /// Row `y` of the sheet, four bytes a pixel, as many as it is wide.
    void addRow(int y, std::span<const std::uint8_t> pixels);
    /// The same regions as were laid out, in the same order, and trimmed since where they are worth it.
    [[nodiscard]] CutSheet finish(std::vector<AtlasRegion> regions);

private:
    struct Piece {
        std::size_t region;
        PixelRect box;
        PixelRect place;
    };

    int sheetWidth_;
    std::vector<bool> kept_;
    std::vector<Piece> pieces_;
    Bitmap pixels_;
};

/// Copies each region that `wanted` names, with the transparent border round it that keeps its edge clean
/// when it is filtered or mip-mapped, onto a sheet that holds just them, in shelves of the tallest first.
/// Regions keep their fractions of a pixel and their trimmed parts.
[[nodiscard]] CutSheet cutOut(const Bitmap& sheet, std::vector<AtlasRegion> regions,
                              const std::function<bool(std::string_view)>& wanted);

} // namespace lumora
