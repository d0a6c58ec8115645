/*
 * Estimates the cost of drawing a frame as a number of stage pixels, by cutting each quad to what
 * is shown and summing the areas. `FrameCost::of` adds up `addArea` over the given areas, so
 * pixels in two overlapping areas count twice. Soft batches cost a fraction of their area, plus
 * the laying of each run's bounding box over the frame.
 */
#include "display/frame_cost.hpp"

#include <cmath>
#include <vector>

namespace lumora {
namespace {

using Polygon = std::vector<Point>;

/// Keeps the part of the polygon on the side of one edge of the rectangle where `inside` holds.
template <typename Inside, typename Cross>
Polygon clipEdge(const Polygon& polygon, Inside inside, Cross cross) {
    // Walks the sides in order, so the corners kept stay in order around the shape. An empty
    // polygon stays empty.
    Polygon kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point from = polygon[i];
        const Point to = polygon[(i + 1) % polygon.size()];
        if (inside(from)) {
            kept.push_back(from);
        }
        // `cross` is called only when the ends lie on different sides of the edge, so their
        // coordinates differ and its division is never by zero.
        if (inside(from) != inside(to)) {
            kept.push_back(cross(from, to));
        }
    }
    return kept;
}

Polygon clip(Polygon polygon, const Rect& area) {
    const auto atX = [](double x) {
        return [x](Point a, Point b) { return Point{x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)}; };
    };
    const auto atY = [](double y) {
        return [y](Point a, Point b) { return Point{a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y}; };
    };
    polygon = clipEdge(
        polygon, [&](Point p) { return p.x >= area.x; }, atX(area.x));
    polygon = clipEdge(
        polygon, [&](Point p) { return p.x <= area.right(); }, atX(area.right()));
    polygon = clipEdge(
        polygon, [&](Point p) { return p.y >= area.y; }, atY(area.y));
    return clipEdge(
        polygon, [&](Point p) { return p.y <= area.bottom(); }, atY(area.bottom()));
}

// The shoelace formula: its sign depends on the direction of the corners, which a mirrored quad
// reverses, hence the absolute value. Fewer than three points give 0.
double areaOf(const Polygon& polygon) {
    double twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point a = polygon[i];
        const Point b = polygon[(i + 1) % polygon.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) / 2;
}

/// What of a quad lies within `scissor`, around it from the top left, the top right, the bottom right.
Polygon shownPart(const DrawList::Corners& quad, const Rect& scissor) {
    if (scissor.empty()) {
        return {};
    }
    const auto at = [&quad](std::size_t corner) { return Point{quad[corner].x, quad[corner].y}; };
    // Corners are stored row by row, so the last two are swapped to go around the quad; in stored
    // order the outline would cross itself.
    return clip({at(0), at(1), at(3), at(2)}, scissor);
}

// `shown` must not be empty, as minmax has no result for an empty range; `addArea` checks this
// first.
Rect boundsOf(const Polygon& shown) {
    const auto [left, right] = std::ranges::minmax(shown, {}, &Point::x);
    const auto [top, bottom] = std::ranges::minmax(shown, {}, &Point::y);
    return {left.x, top.y, right.x - left.x, bottom.y - top.y};
}

/// Adds what drawing the frame again within `area` costs.
void addArea(FrameCost& cost, const DrawList& frame, const Rect& area) {
    const Rect stage{0, 0, frame.stageSize.width, frame.stageSize.height};
    // With a shrink of 4, 16 stage pixels cost one. A soft quad of 400 by 400, all within `area`,
    // adds 10000 for itself and 160000 for the laying over.
    constexpr double SOFT_SHARE = 1.0 / (DrawList::SOFT_SHRINK * DrawList::SOFT_SHRINK);
    // Soft batches are drawn small, and what they cover is laid over the frame once for each run of them.
    Rect softRun;
    const auto endRun = [&] {
        const Rect shown = softRun.intersected(area);
        const double pixels = shown.empty() ? 0 : shown.width * shown.height;
        cost.drawn += pixels;
        cost.blended += pixels;
        softRun = {};
    };
    for (const DrawList::Batch& batch : frame.batches) {
        // An ordinary batch ends the run, since the soft light before it must be laid over the
        // frame first.
        if (!batch.soft && !softRun.empty()) {
            endRun();
        }
        // Soft quads are counted over the whole stage whatever `area` is; only the laying over is
        // cut to `area`, in `endRun`.
        const Rect scissor = batch.scissor.intersected(stage).intersected(batch.soft ? stage : area);
        for (std::size_t quad = batch.firstQuad; quad < batch.firstQuad + batch.quadCount; ++quad) {
            const Polygon shown = shownPart(frame.quads[quad], scissor);
            const double pixels = areaOf(shown) * (batch.soft ? SOFT_SHARE : 1);
            cost.drawn += pixels;
            cost.blended += batch.blend == Blend::Opaque ? 0 : pixels;
            if (batch.soft && !shown.empty()) {
                softRun = softRun.empty() ? boundsOf(shown) : softRun.united(boundsOf(shown));
            }
        }
    }
    // A frame that ends in soft batches has no later batch to end their run.
    if (!softRun.empty()) {
        endRun();
    }
}

} // namespace

FrameCost FrameCost::of(const DrawList& frame) {
    return of(frame, {{0, 0, frame.stageSize.width, frame.stageSize.height}});
}

FrameCost FrameCost::of(const DrawList& frame, const std::vector<Rect>& areas) {
    FrameCost cost;
    for (const Rect& area : areas) {
        addArea(cost, frame, area);
    }
    return cost;
}

} // namespace lumora
