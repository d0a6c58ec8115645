#include "display/atlas.hpp"

#include "platform/text/numbers.hpp"

#include <pugixml.hpp>

#include <algorithm>

namespace lumora {

std::optional<std::vector<AtlasRegion>> parseAtlas(std::string_view description) {
    pugi::xml_document document;
    if (!document.load_buffer(description.data(), description.size()) || !document.child("atlas")) {
        return std::nullopt;
    }
    std::vector<AtlasRegion> regions;
    for (const pugi::xml_node region : document.child("atlas").children("region")) {
        const auto number = [region](const char* name) {
            return parseNumber(region.attribute(name).value()).value_or(-1);
        };
        const Rect pixels{number("x"), number("y"), number("width"), number("height")};
        if (pixels.x < 0 || pixels.y < 0 || pixels.empty()) {
            return std::nullopt;
        }
        regions.push_back({region.attribute("name").value(), pixels});
    }
    return regions;
}

namespace {

/// Regions are cut into cells of this many pixels, and only cells with something in them are drawn.
constexpr int CELL = 32;
/// Smaller regions are drawn whole: a quad of their own would save less than it costs.
constexpr int SMALLEST_TRIMMED = 3 * CELL;
/// A cell counts as empty only if this much around it is empty too, so that filtering and mip-maps, which
/// reach into the neighbours, find nothing there either.
constexpr int REACH = 4;
/// Trimming is kept only where it leaves out more than this share of the region.
constexpr double WORTHWHILE = 0.2;

bool anyPixel(const SheetCoverage& sheet, int left, int top, int right, int bottom) {
    for (int y = std::max(top, 0); y < std::min(bottom, sheet.height()); ++y) {
        for (int x = std::max(left, 0); x < std::min(right, sheet.width()); ++x) {
            if (sheet.filled(x, y)) {
                return true;
            }
        }
    }
    return false;
}

/// Runs of full cells, row by row, each row's runs joined with the row above where they match.
std::vector<Rect> shownCells(const SheetCoverage& sheet, const Rect& region) {
    const int left = static_cast<int>(region.x);
    const int top = static_cast<int>(region.y);
    const int right = static_cast<int>(region.right());
    const int bottom = static_cast<int>(region.bottom());
    std::vector<Rect> parts;
    std::vector<Rect> above;
    for (int y = top; y < bottom; y += CELL) {
        const int cellBottom = std::min(y + CELL, bottom);
        std::vector<Rect> row;
        for (int x = left; x < right; x += CELL) {
            const int cellRight = std::min(x + CELL, right);
            if (!anyPixel(sheet, x - REACH, y - REACH, cellRight + REACH, cellBottom + REACH)) {
                continue;
            }
            const Rect cell{static_cast<double>(x - left), static_cast<double>(y - top),
                            static_cast<double>(cellRight - x), static_cast<double>(cellBottom - y)};
            if (!row.empty() && row.back().right() == cell.x) {
                row.back().width += cell.width;
            } else {
                row.push_back(cell);
            }
        }
        stackRuns(above, std::move(row), parts);
    }
    parts.insert(parts.end(), above.begin(), above.end());
    return parts;
}

} // namespace

SheetCoverage::SheetCoverage(const Bitmap& sheet) : SheetCoverage(sheet.width(), sheet.height()) {
    const auto rowBytes = static_cast<std::size_t>(width_) * Bitmap::CHANNELS;
    for (int y = 0; y < height_; ++y) {
        addRow(y, sheet.bytes().subspan(rowBytes * y, rowBytes));
    }
}

void SheetCoverage::addRow(int y, std::span<const std::uint8_t> pixels) {
    const auto start = static_cast<std::size_t>(y) * width_;
    for (int x = 0; x < width_; ++x) {
        filled_[start + x] = pixels[static_cast<std::size_t>(x) * Bitmap::CHANNELS + Bitmap::ALPHA] != 0;
    }
}

void trimRegions(std::vector<AtlasRegion>& regions, const SheetCoverage& sheet) {
    for (AtlasRegion& region : regions) {
        if (region.pixels.width < SMALLEST_TRIMMED || region.pixels.height < SMALLEST_TRIMMED) {
            continue;
        }
        std::vector<Rect> parts = shownCells(sheet, region.pixels);
        double covered = 0;
        for (const Rect& part : parts) {
            covered += part.width * part.height;
        }
        if (covered < (1 - WORTHWHILE) * region.pixels.width * region.pixels.height) {
            region.shown = std::move(parts);
        }
    }
}

} // namespace lumora
