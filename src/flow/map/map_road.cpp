#include "flow/map/map_road.hpp"

#include "ui/ui_kit.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace lumora {
namespace {

/// Along the curve, from one stone to the next.
constexpr double STONE_SPACING = 60;
/// Around a stop its pad takes the place of the stones.
constexpr double PAD_CLEARANCE = 86;
/// The pad lies under the button's foot, a little below its place.
constexpr Point PAD_OFFSET{0, 40};
constexpr double SAMPLES_A_SPAN = 24;
constexpr double SIDEWAYS = 7;
constexpr double TURN = 14 * std::numbers::pi / 180;
constexpr double SMALLEST = 0.86;
constexpr double LARGEST = 1.08;
constexpr std::uint_fast32_t SEED = 20'151;

/// Catmull-Rom: from `b` to `c`, leaving and arriving in the directions of their neighbours.
Point curve(Point a, Point b, Point c, Point d, double t) {
    const double t2 = t * t;
    const double t3 = t2 * t;
    return (b * 2 + (c - a) * t + (a * 2 - b * 5 + c * 4 - d) * t2 + (b * 3 - c * 3 + d - a) * t3) * 0.5;
}

std::vector<Point> waypoints(const RoadCourse& course) {
    std::vector<Point> points;
    if (course.start) {
        points.push_back(*course.start);
    }
    points.insert(points.end(), course.stops.begin(), course.stops.end());
    if (course.end) {
        points.push_back(*course.end);
    }
    return points;
}

/// The curve as a fine polyline.
std::vector<Point> trace(const std::vector<Point>& points) {
    std::vector<Point> line;
    for (std::size_t span = 0; span + 1 < points.size(); ++span) {
        const Point a = points[span == 0 ? 0 : span - 1];
        const Point d = points[std::min(span + 2, points.size() - 1)];
        for (int step = 0; step < SAMPLES_A_SPAN; ++step) {
            line.push_back(curve(a, points[span], points[span + 1], d, step / SAMPLES_A_SPAN));
        }
    }
    if (!points.empty()) {
        line.push_back(points.back());
    }
    return line;
}

bool nearStop(Point place, const std::vector<Point>& stops) {
    return std::ranges::any_of(stops, [place](Point stop) {
        return std::hypot(place.x - stop.x, place.y - stop.y) < PAD_CLEARANCE;
    });
}

class Varied {
public:
    double between(double low, double high) {
        return low + (high - low) * static_cast<double>(engine_() - engine_.min()) /
                         static_cast<double>(engine_.max() - engine_.min());
    }

private:
    // Its numbers are the same on every platform, unlike the standard distributions'.
    std::minstd_rand engine_{SEED};
};

} // namespace

MapRoad::MapRoad(const UiKit& kit, const RoadCourse& course, const MaterialAt& materialAt) {
    setTouchable(false);
    const std::vector<Point> line = trace(waypoints(course));
    Varied varied;
    double travelled = STONE_SPACING / 2;
    for (std::size_t index = 1; index < line.size(); ++index) {
        const Point from = line[index - 1];
        const Point step = line[index] - from;
        const double length = std::hypot(step.x, step.y);
        for (; travelled < length; travelled += STONE_SPACING) {
            const Point place = from + step * (travelled / length);
            const Point across{-step.y / length, step.x / length};
            const RoadMaterial& material = materialAt(place);
            const auto stone = static_cast<std::size_t>(varied.between(0, 3)) % material.stones.size();
            const Point shifted = place + across * varied.between(-SIDEWAYS, SIDEWAYS);
            const double turn = varied.between(-TURN, TURN);
            const double scale = varied.between(SMALLEST, LARGEST);
            if (material.pad.empty() || !nearStop(place, course.stops)) {
                Image& image = kit.picture(*this, material.stones.at(stone), shifted, scale);
                image.setRotation(turn);
            }
        }
        travelled -= length;
    }
    for (const Point stop : course.stops) {
        if (const std::string_view pad = materialAt(stop).pad; !pad.empty()) {
            kit.picture(*this, pad, stop + PAD_OFFSET);
        }
    }
}

} // namespace lumora
