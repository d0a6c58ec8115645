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
/// Where the scenery's own ledge is the stop, the road turns there; the stones of the flights on either side
/// keep off its lip, or they would heap up in the turn.
constexpr double LEDGE_CLEARANCE = 34;
/// The pad lies under the button's foot, a little below its place.
constexpr Point PAD_OFFSET{0, 40};
/// The flat faces of a pad and of a stone at full size, from their middles: what stands on the ground.
constexpr Size PAD_REACH{100, 46};
constexpr Size STONE_REACH{42, 30};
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
        clearances.push_back(!stop                                                   ? 0
                             : materialAt(point + PAD_OFFSET, PAD_REACH).pad.empty() ? LEDGE_CLEARANCE
                                                                                     : PAD_CLEARANCE);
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
            const auto [along, across] = span.at(clearances[from] + free * (stone + 0.5) / stones);
            // Drawn in this order, so that the same map looks the same as it always has.
            const double pick = varied.between(0, 1);
            const Point place = along + across * varied.between(-SIDEWAYS, SIDEWAYS);
            const double scale = varied.between(SMALLEST, LARGEST);
            const Size reach{STONE_REACH.width * scale, STONE_REACH.height * scale};
            const RoadMaterial& material = materialAt(place, reach);
            const std::size_t looks = material.stones.size();
            // The end of the range comes up once in the engine's whole period, and wraps to the first look.
            const auto look = static_cast<std::size_t>(pick * static_cast<double>(looks)) % looks;
            Image& image = kit.picture(*this, material.stones.at(look), place, scale);
            image.setRotation(varied.between(-TURN, TURN));
            pieces_.push_back({&image, image.position(), reach, look, &material});
        }
    }
    for (const Point stop : course.stops) {
        const RoadMaterial& material = materialAt(stop + PAD_OFFSET, PAD_REACH);
        if (!material.pad.empty()) {
            Image& image = kit.picture(*this, material.pad, stop + PAD_OFFSET);
            image.setName("pad");
            pieces_.push_back({&image, image.position(), PAD_REACH, std::nullopt, &material});
        }
    }
}

void MapRoad::relay(const MaterialAt& materialAt, bool gradually) {
    for (Piece& piece : pieces_) {
        const RoadMaterial& material = materialAt(piece.place, piece.reach);
        if (&material == piece.material) {
            // A change on its way back to the picture that it leaves goes on to this one after all.
            if (piece.leaving && !gradually) {
                changeAtOnce(piece, material);
            } else if (piece.leaving && piece.heading == 0) {
                runChange(piece, 1);
            }
            continue;
        }
        if (pictureOf(piece, material).empty()) {
            continue;
        }
        if (gradually) {
            change(piece, material);
        } else {
            changeAtOnce(piece, material);
        }
    }
}

std::string_view MapRoad::pictureOf(const Piece& piece, const RoadMaterial& material) const {
    return piece.look ? material.stones.at(*piece.look) : material.pad;
}

void MapRoad::change(Piece& piece, const RoadMaterial& material) {
    Image* leaving = piece.leaving.get();
    if (leaving != nullptr && &material == piece.leavingMaterial) {
        runChange(piece, 0);
        return;
    }
    if (leaving == nullptr) {
        leaving = &add<Image>(piece.image->texture());
        leaving->setName(piece.image->name());
        leaving->setTouchable(false);
        leaving->setPosition(piece.image->position());
        leaving->setScale(piece.image->scaleX(), piece.image->scaleY());
        leaving->setRotation(piece.image->rotation());
        leaving->centrePivot();
        piece.leaving = *leaving;
        piece.leavingMaterial = piece.material;
        piece.change = 0;
    } else if (piece.change >= 1.0 / 2) {
        // A third material once the second has come in whole: the second leaves in its turn, and the first,
        // already faint, goes at once.
        leaving->setTexture(piece.image->texture());
        leaving->centrePivot();
        piece.leavingMaterial = piece.material;
        piece.change = 0;
    }
    // Otherwise the old picture still shows whole, and the third takes the place of the second under it.
    piece.material = &material;
    piece.image->setTexture(kit_.images.uiTexture(pictureOf(piece, material)));
    piece.image->centrePivot();
    runChange(piece, 1);
}

void MapRoad::changeAtOnce(Piece& piece, const RoadMaterial& material) {
    piece.leaving.remove();
    piece.leavingMaterial = nullptr;
    piece.material = &material;
    piece.image->setTexture(kit_.images.uiTexture(pictureOf(piece, material)));
    piece.image->centrePivot();
    show(piece, 1);
}

void MapRoad::runChange(Piece& piece, double to) {
    Image& leaving = *piece.leaving;
    leaving.stopTweens();
    piece.heading = to;
    show(piece, piece.change);
    const double seconds = CHANGE_SECONDS * std::abs(to - piece.change);
    leaving.tween(seconds)
        .value(piece.change, to, [&piece](double change) { show(piece, change); })
        .onComplete([this, &piece, to] {
            if (to == 0) {
                // Back to where it was: the leaving picture stays, and its copy goes.
                std::swap(piece.material, piece.leavingMaterial);
                piece.image->setTexture(piece.leaving->texture());
                piece.image->centrePivot();
            }
            piece.change = 1;
            piece.heading = 1;
            show(piece, 1);
            piece.leaving.remove();
            piece.leavingMaterial = nullptr;
        });
}

void MapRoad::show(Piece& piece, double change) {
    piece.change = change;
    // Over the first half the new picture comes in under the old, which stays whole; over the second the
    // old one fades, so the stone is never thinner than either.
    piece.image->setAlpha(std::min(1.0, 2 * change));
    if (Image* leaving = piece.leaving.get()) {
        leaving->setAlpha(std::min(1.0, 2 * (1 - change)));
    }
}

} // namespace lumora
