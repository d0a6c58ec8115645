#include "display/hidden_quads.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

namespace lumora {
namespace {

/// Covers smaller than this, in stage pixels each way, hide too little to be worth looking for.
constexpr double LEAST_COVER = 32;
/// The covers looked at, from the top down.
constexpr std::size_t MOST_COVERS = 16;
/// Around the pixels of the page that a cover shows, those that its filtering may also read: a texel's
/// neighbours, and when the cover is drawn smaller than its pixels, those that the smaller levels of its
/// mip-maps mix in, in texels for each texel that a pixel of the window spans. The level is chosen by the
/// texels to a pixel of the window, so that a stage shown smaller than its size reads further around.
constexpr double READ_AROUND = 2;
constexpr double READ_AROUND_SHRUNK = 4;

bool within(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

/// The whole stage pixels that a quad paints over entirely with colours that let nothing through, when it
/// is an upright rectangle of such colours.
std::optional<Rect> coverOf(const DrawList::Batch& batch, const DrawList::Corners& quad, const Rect& scissor,
                            double shownScale) {
    const auto& [topLeft, topRight, bottomLeft, bottomRight] = quad;
    const bool upright = topLeft.y == topRight.y && bottomLeft.y == bottomRight.y &&
                         topLeft.x == bottomLeft.x && topRight.x == bottomRight.x && topLeft.x < topRight.x &&
                         topLeft.y < bottomLeft.y;
    const bool overwrites = batch.blend == Blend::Normal || batch.blend == Blend::Opaque;
    const bool solid =
        std::ranges::all_of(quad, [](const DrawList::Vertex& corner) { return corner.colour[3] >= 1; });
    if (!upright || !overwrites || batch.soft || !solid) {
        return std::nullopt;
    }
    const double left = std::ceil(topLeft.x);
    const double top = std::ceil(topLeft.y);
    const Rect cover =
        Rect{left, top, std::floor(topRight.x) - left, std::floor(bottomLeft.y) - top}.intersected(scissor);
    if (cover.empty() || cover.width < LEAST_COVER || cover.height < LEAST_COVER) {
        return std::nullopt;
    }
    if (!batch.page) {
        return cover;
    }
    const TexturePage& page = *batch.page;
    const auto [u0, u1] = std::minmax(topLeft.u, bottomRight.u);
    const auto [v0, v1] = std::minmax(topLeft.v, bottomRight.v);
    const double texelsAcross = (u1 - u0) * page.width();
    const double texelsDown = (v1 - v0) * page.height();
    // Shown larger than the stage, the margin stays that of the stage's own size.
    const double spanned =
        std::max(texelsAcross / (topRight.x - topLeft.x), texelsDown / (bottomLeft.y - topLeft.y)) /
        std::min(1.0, shownScale);
    const double around = READ_AROUND + READ_AROUND_SHRUNK * std::max(1.0, spanned);
    // Beyond its edges a page is read as its edge.
    const auto clamped = [](double at, int length) {
        return static_cast<int>(std::clamp(at, 0.0, static_cast<double>(length)));
    };
    const int x = clamped(std::floor(u0 * page.width() - around), page.width());
    const int y = clamped(std::floor(v0 * page.height() - around), page.height());
    const int right = clamped(std::ceil(u1 * page.width() + around), page.width());
    const int bottom = clamped(std::ceil(v1 * page.height() + around), page.height());
    if (!page.opaque({x, y, right - x, bottom - y})) {
        return std::nullopt;
    }
    return cover;
}

} // namespace

double shownScale(Size stage, PixelRect shownIn) {
    if (stage.width <= 0 || stage.height <= 0) {
        return 0;
    }
    return std::min(shownIn.width / stage.width, shownIn.height / stage.height);
}

std::vector<bool> hiddenQuads(const DrawList& frame, double shownScale) {
    std::vector<bool> hidden(frame.quads.size(), false);
    if (!(shownScale > 0)) {
        return hidden;
    }
    const Rect stage{0, 0, frame.stageSize.width, frame.stageSize.height};
    std::vector<Rect> covers;
    for (auto batch = frame.batches.rbegin(); batch != frame.batches.rend(); ++batch) {
        const Rect scissor = batch->scissor.intersected(stage);
        for (std::size_t quad = batch->firstQuad + batch->quadCount; quad-- > batch->firstQuad;) {
            const DrawList::Corners& corners = frame.quads[quad];
            const Rect touched = DrawList::touched(corners, scissor);
            if (std::ranges::any_of(covers, [&](const Rect& cover) { return within(touched, cover); })) {
                hidden[quad] = true;
            } else if (covers.size() < MOST_COVERS) {
                if (const std::optional<Rect> cover = coverOf(*batch, corners, scissor, shownScale)) {
                    covers.push_back(*cover);
                }
            }
        }
    }
    return hidden;
}

} // namespace lumora
