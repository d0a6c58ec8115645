#include "flow/map/map_road.hpp"

#include "resources/images/image_factory.hpp"
#include "ui/ui_kit.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace lumora {
namespace {

/// Along the curve, from one stone to the next, as near as a whole number of them allows.
constexpr double STONE_SPACING = 60;
/// Around a stop its pad takes the place of the stones.
constexpr double PAD_CLEARANCE = 86;
/// The pad lies under the button's foot, a little below its place.
constexpr Point PAD_OFFSET{0, 40};
constexpr int SAMPLES_A_SPAN = 24;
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

double distance(Point from, Point to) {
    return std::hypot(to.x - from.x, to.y - from.y);
}

/// A stretch of the curve between two waypoints, as a fine polyline.
struct Span {
    std::vector<Point> line;
    /// The length of the polyline up to each of its points.
    std::vector<double> reached;

    Span(const std::vector<Point>& points, std::size_t from) {
        const Point a = points[from == 0 ? 0 : from - 1];
        const Point d = points[std::min(from + 2, points.size() - 1)];
        for (int step = 0; step <= SAMPLES_A_SPAN; ++step) {
            const double t = static_cast<double>(step) / SAMPLES_A_SPAN;
            line.push_back(curve(a, points[from], points[from + 1], d, t));
            reached.push_back(step == 0 ? 0 : reached.back() + distance(line[line.size() - 2], line.back()));
        }
    }

    [[nodiscard]] double length() const { return reached.back(); }

    /// The place that far along, and the direction across the road there.
    [[nodiscard]] std::pair<Point, Point> at(double along) const {
        const auto next = std::ranges::upper_bound(reached, along);
        const auto index = static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(
            next - reached.begin(), 1, static_cast<std::ptrdiff_t>(reached.size()) - 1));
        const Point step = line[index] - line[index - 1];
        const double stepLength = std::max(distance(line[index - 1], line[index]), 1e-9);
        const Point place = line[index - 1] + step * ((along - reached[index - 1]) / stepLength);
        return {place, Point{-step.y, step.x} / stepLength};
    }
};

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

MapRoad::MapRoad(const UiKit& kit, const RoadCourse& course, const MaterialAt& materialAt) : kit_(kit) {
    setName("road");
    setTouchable(false);
    std::vector<Point> points;
    std::vector<double> clearances;
    const auto addPoint = [&](Point point, bool stop) {
        points.push_back(point);
        clearances.push_back(stop && !materialAt(point).pad.empty() ? PAD_CLEARANCE : 0);
    };
    if (course.start) {
        addPoint(*course.start, false);
    }
    for (const Point stop : course.stops) {
        addPoint(stop, true);
    }
    if (course.end) {
        addPoint(*course.end, false);
    }

    Varied varied;
    for (std::size_t from = 0; from + 1 < points.size(); ++from) {
        // Each stretch between two stops has at least one stone, spaced evenly over what the pads leave free.
        const Span span(points, from);
        const double free = std::max(span.length() - clearances[from] - clearances[from + 1], 0.0);
        const int stones = std::max(1, static_cast<int>(std::lround(free / STONE_SPACING)));
        for (int stone = 0; stone < stones; ++stone) {
            const auto [place, across] = span.at(clearances[from] + free * (stone + 0.5) / stones);
            const RoadMaterial& material = materialAt(place);
            const std::size_t looks = material.stones.size();
            // The end of the range comes up once in the engine's whole period, and wraps to the first look.
            const auto look = static_cast<std::size_t>(varied.between(0, static_cast<double>(looks))) % looks;
            Image& image = kit.picture(*this, material.stones.at(look),
                                       place + across * varied.between(-SIDEWAYS, SIDEWAYS),
                                       varied.between(SMALLEST, LARGEST));
            image.setRotation(varied.between(-TURN, TURN));
            pieces_.push_back({&image, image.position(), look, &material});
        }
    }
    for (const Point stop : course.stops) {
        const RoadMaterial& material = materialAt(stop);
        if (!material.pad.empty()) {
            Image& image = kit.picture(*this, material.pad, stop + PAD_OFFSET);
            image.setName("pad");
            pieces_.push_back({&image, image.position(), std::nullopt, &material});
        }
    }
}

void MapRoad::relay(const MaterialAt& materialAt) {
    for (Piece& piece : pieces_) {
        const RoadMaterial& material = materialAt(piece.place);
        const std::string_view picture = piece.look ? material.stones.at(*piece.look) : material.pad;
        if (&material == piece.material || picture.empty()) {
            continue;
        }
        piece.material = &material;
        piece.image->setTexture(kit_.images.uiTexture(picture));
        piece.image->centrePivot();
    }
}

} // namespace lumora
