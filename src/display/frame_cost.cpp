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
    constexpr double SOFT_SHARE = 1.0 / (DrawList::SOFT_SHRINK * DrawList::SOFT_SHRINK);
    FrameCost cost;
    for (const Rect& area : areas) {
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
            if (!batch.soft && !softRun.empty()) {
                endRun();
            }
            const Rect scissor = batch.scissor.intersected(stage).intersected(batch.soft ? stage : area);
            for (std::size_t quad = batch.firstQuad; quad < batch.firstQuad + batch.quadCount; ++quad) {
                const DrawList::Corners& c = frame.quads[quad];
                const auto at = [&c](std::size_t corner) { return Point{c[corner].x, c[corner].y}; };
                // Around the quad: top left, top right, bottom right, bottom left.
                const Polygon shown =
                    scissor.empty() ? Polygon{} : clip({at(0), at(1), at(3), at(2)}, scissor);
                const double pixels = areaOf(shown) * (batch.soft ? SOFT_SHARE : 1);
                cost.drawn += pixels;
                cost.blended += batch.blend == Blend::Opaque ? 0 : pixels;
                if (batch.soft && !shown.empty()) {
                    const auto [left, right] = std::ranges::minmax(shown, {}, &Point::x);
                    const auto [top, bottom] = std::ranges::minmax(shown, {}, &Point::y);
                    const Rect bounds{left.x, top.y, right.x - left.x, bottom.y - top.y};
                    softRun = softRun.empty() ? bounds : softRun.united(bounds);
                }
            }
        }
        if (!softRun.empty()) {
            endRun();
        }
    }
    return cost;
}

} // namespace lumora
