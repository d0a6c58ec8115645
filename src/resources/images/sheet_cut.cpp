#include "resources/images/sheet_cut.hpp"

#include "platform/image/bitmap_ops.hpp"

#include <algorithm>
#include <cmath>

namespace lumora {
namespace {

/// Pixels of the sheet copied round each region: what filtering reaches beyond its edge.
constexpr int BORDER = 2;
/// A region keeps its place modulo this many pixels, so that the first two levels of mip-maps, those that
/// a board shows, average the same pixels as the whole sheet's do.
constexpr int ALIGNMENT = 4;

struct Piece {
    AtlasRegion* region;
    PixelRect box;
};

/// The first place at or after `from` that lies as `onSheet` does modulo the alignment.
int alignedAfter(int from, int onSheet) {
    return from + ((onSheet - from) % ALIGNMENT + ALIGNMENT) % ALIGNMENT;
}

int roundedUp(int pixels) {
    return (pixels + ALIGNMENT - 1) / ALIGNMENT * ALIGNMENT;
}

} // namespace

CutSheet cutOut(const Bitmap& sheet, std::vector<AtlasRegion> regions,
                const std::function<bool(std::string_view)>& wanted) {
    CutSheet cut;
    std::vector<Piece> pieces;
    const auto onSheet = [&sheet](const Rect& pixels) {
        return std::isfinite(pixels.right()) && std::isfinite(pixels.bottom()) &&
               pixels.right() <= sheet.width() && pixels.bottom() <= sheet.height();
    };
    for (AtlasRegion& region : regions) {
        // One that a damaged description puts beyond the sheet draws as it would have from the whole sheet.
        if (!wanted(region.name) || !onSheet(region.pixels)) {
            cut.left.push_back(std::move(region));
            continue;
        }
        cut.kept.push_back(std::move(region));
    }
    double area = 0;
    int widest = 0;
    for (AtlasRegion& region : cut.kept) {
        const Rect& pixels = region.pixels;
        const int left = static_cast<int>(std::floor(pixels.x)) - BORDER;
        const int top = static_cast<int>(std::floor(pixels.y)) - BORDER;
        const PixelRect box{left, top, static_cast<int>(std::ceil(pixels.right())) + BORDER - left,
                            static_cast<int>(std::ceil(pixels.bottom())) + BORDER - top};
        pieces.push_back({&region, box});
        area += 1.0 * (box.width + ALIGNMENT) * (box.height + ALIGNMENT);
        widest = std::max(widest, box.width + ALIGNMENT);
    }
    std::ranges::stable_sort(pieces, std::greater{}, [](const Piece& piece) { return piece.box.height; });

    // Shelves, each as high as its first piece, across a sheet about as wide as it is high.
    const int width = std::max(widest, static_cast<int>(std::ceil(std::sqrt(area))));
    std::vector<PixelRect> places;
    int x = 0;
    int y = 0;
    int shelf = 0;
    int usedWidth = 0;
    for (const Piece& piece : pieces) {
        int placedX = alignedAfter(x, piece.box.x);
        if (placedX + piece.box.width > width && x > 0) {
            y += shelf;
            x = 0;
            shelf = 0;
            placedX = alignedAfter(x, piece.box.x);
        }
        const int placedY = alignedAfter(y, piece.box.y);
        places.push_back({placedX, placedY, piece.box.width, piece.box.height});
        x = placedX + piece.box.width;
        shelf = std::max(shelf, placedY + piece.box.height - y);
        usedWidth = std::max(usedWidth, x);
    }
    if (pieces.empty()) {
        return cut;
    }
    cut.pixels = Bitmap(roundedUp(usedWidth), roundedUp(y + shelf));
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const auto& [region, box] = pieces[i];
        copyInto(cut.pixels, cropped(sheet, box), places[i].x, places[i].y);
        region->pixels.x += places[i].x - box.x;
        region->pixels.y += places[i].y - box.y;
    }
    return cut;
}

} // namespace lumora
