#include "resources/images/sheet_cut.hpp"

#include <algorithm>
#include <cmath>

namespace lumora {
namespace {

/// Pixels of the sheet copied round each region: what filtering reaches beyond its edge.
constexpr int BORDER = 2;
/// A region keeps its place modulo this many pixels, so that the first two levels of mip-maps, those that
/// a board shows, average the same pixels as the whole sheet's do.
constexpr int ALIGNMENT = 4;

/// The first place at or after `from` that lies as `onSheet` does modulo the alignment.
int alignedAfter(int from, int onSheet) {
    return from + ((onSheet - from) % ALIGNMENT + ALIGNMENT) % ALIGNMENT;
}

int roundedUp(int pixels) {
    return (pixels + ALIGNMENT - 1) / ALIGNMENT * ALIGNMENT;
}

} // namespace

SheetCutter::SheetCutter(PixelSize sheet, std::span<const AtlasRegion> regions,
                         const std::function<bool(std::string_view)>& wanted)
    : sheetWidth_(sheet.width), kept_(regions.size()) {
    const auto onSheet = [&sheet](const Rect& pixels) {
        return std::isfinite(pixels.right()) && std::isfinite(pixels.bottom()) &&
               pixels.right() <= sheet.width && pixels.bottom() <= sheet.height;
    };
    double area = 0;
    int widest = 0;
    for (std::size_t i = 0; i < regions.size(); ++i) {
        const Rect& pixels = regions[i].pixels;
        if (!wanted(regions[i].name) || !onSheet(pixels)) {
            continue;
        }
        kept_[i] = true;
        const int left = static_cast<int>(std::floor(pixels.x)) - BORDER;
        const int top = static_cast<int>(std::floor(pixels.y)) - BORDER;
        const PixelRect box{left, top, static_cast<int>(std::ceil(pixels.right())) + BORDER - left,
                            static_cast<int>(std::ceil(pixels.bottom())) + BORDER - top};
        pieces_.push_back({i, box, {}});
        area += 1.0 * (box.width + ALIGNMENT) * (box.height + ALIGNMENT);
        widest = std::max(widest, box.width + ALIGNMENT);
    }
    std::ranges::stable_sort(pieces_, std::greater{}, [](const Piece& piece) { return piece.box.height; });

    // Shelves, each as high as its first piece, across a sheet about as wide as it is high.
    const int width = std::max(widest, static_cast<int>(std::ceil(std::sqrt(area))));
    int x = 0;
    int y = 0;
    int shelf = 0;
    int usedWidth = 0;
    for (Piece& piece : pieces_) {
        int placedX = alignedAfter(x, piece.box.x);
        if (placedX + piece.box.width > width && x > 0) {
            y += shelf;
            x = 0;
            shelf = 0;
            placedX = alignedAfter(x, piece.box.x);
        }
        const int placedY = alignedAfter(y, piece.box.y);
        piece.place = {placedX, placedY, piece.box.width, piece.box.height};
        x = placedX + piece.box.width;
        shelf = std::max(shelf, placedY + piece.box.height - y);
        usedWidth = std::max(usedWidth, x);
    }
    if (!pieces_.empty()) {
        pixels_ = Bitmap(roundedUp(usedWidth), roundedUp(y + shelf));
    }
}

void SheetCutter::addRow(int y, std::span<const std::uint8_t> pixels) {
    for (const auto& [region, box, place] : pieces_) {
        if (y < box.y || y >= box.y + box.height) {
            continue;
        }
        // The border may reach past the sheet's edge, where the cut sheet stays transparent.
        const int from = std::max(box.x, 0);
        const int to = std::min(box.x + box.width, sheetWidth_);
        if (from < to) {
            const auto bytes = pixels.subspan(static_cast<std::size_t>(from) * Bitmap::CHANNELS,
                                              static_cast<std::size_t>(to - from) * Bitmap::CHANNELS);
            std::ranges::copy(bytes, pixels_.pixel(place.x + from - box.x, place.y + y - box.y).data());
        }
    }
}

CutSheet SheetCutter::finish(std::vector<AtlasRegion> regions) {
    for (const auto& [region, box, place] : pieces_) {
        regions[region].pixels.x += place.x - box.x;
        regions[region].pixels.y += place.y - box.y;
    }
    CutSheet cut{.pixels = std::move(pixels_)};
    for (std::size_t i = 0; i < regions.size(); ++i) {
        (kept_[i] ? cut.kept : cut.left).push_back(std::move(regions[i]));
    }
    return cut;
}

CutSheet cutOut(const Bitmap& sheet, std::vector<AtlasRegion> regions,
                const std::function<bool(std::string_view)>& wanted) {
    SheetCutter cutter({sheet.width(), sheet.height()}, regions, wanted);
    const auto rowBytes = static_cast<std::size_t>(sheet.width()) * Bitmap::CHANNELS;
    for (int y = 0; y < sheet.height() && !cutter.empty(); ++y) {
        cutter.addRow(y, sheet.bytes().subspan(rowBytes * y, rowBytes));
    }
    return cutter.finish(std::move(regions));
}

} // namespace lumora
