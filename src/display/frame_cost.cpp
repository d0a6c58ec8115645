#include "display/frame_cost.hpp"

#include <cmath>
#include <vector>

namespace lumora {
namespace {

using Polygon = std::vector<Point>;

/// Keeps the part of the polygon on the side of one edge of the rectangle where `inside` holds.
template <typename Inside, typename Cross>
Polygon clipEdge(const Polygon& polygon, Inside inside, Cross cross) {
    Polygon kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point from = polygon[i];
        const Point to = polygon[(i + 1) % polygon.size()];
        if (inside(from)) {
            kept.push_back(from);
        }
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

double areaOf(const Polygon& polygon) {
    double twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point a = polygon[i];
        const Point b = polygon[(i + 1) % polygon.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) / 2;
}

} // namespace

FrameCost FrameCost::of(const DrawList& frame) {
    return of(frame, {{0, 0, frame.stageSize.width, frame.stageSize.height}});
}

FrameCost FrameCost::of(const DrawList& frame, const std::vector<Rect>& areas) {
    const Rect stage{0, 0, frame.stageSize.width, frame.stageSize.height};
    FrameCost cost;
    for (const Rect& area : areas) {
        for (const DrawList::Batch& batch : frame.batches) {
            const Rect scissor = batch.scissor.intersected(stage).intersected(area);
            for (std::size_t quad = batch.firstQuad; quad < batch.firstQuad + batch.quadCount; ++quad) {
                const DrawList::Corners& c = frame.quads[quad];
                const auto at = [&c](std::size_t corner) { return Point{c[corner].x, c[corner].y}; };
                // Around the quad: top left, top right, bottom right, bottom left.
                const double pixels =
                    scissor.empty() ? 0 : areaOf(clip({at(0), at(1), at(3), at(2)}, scissor));
                cost.drawn += pixels;
                cost.blended += batch.blend == Blend::Opaque ? 0 : pixels;
            }
        }
    }
    return cost;
}

} // namespace lumora
