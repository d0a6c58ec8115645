#include "flow/map/island_road.hpp"

#include "display/viewport.hpp"
#include "flow/map/level_path.hpp"
#include "flow/map/map_land.hpp"
#include "flow/map/map_portals.hpp"
#include "flow/map/map_scenery.hpp"
#include "ui/ui_kit.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace lumora {
namespace {

constexpr RoadMaterial SANDSTONE{{"map_road_sand0", "map_road_sand1", "map_road_sand2"}, "map_road_sand_pad"};
constexpr RoadMaterial STONE{{"map_road_stone0", "map_road_stone1", "map_road_stone2"}, "map_road_stone_pad"};
constexpr RoadMaterial PLANKS{{"map_road_plank0", "map_road_plank1", "map_road_plank2"},
                              "map_road_plank_pad"};
constexpr RoadMaterial SNOW{{"map_road_snow0", "map_road_snow1", "map_road_snow2"}, "map_road_snow_pad"};

/// By picture, from the shore up: where its lie knows nothing of a place.
constexpr std::array<const RoadMaterial*, 16> LAND{
    &SANDSTONE, // the landing
    &SANDSTONE, // the bay of the wreck
    &STONE,     // the village in the treetops
    &STONE,     // the toadstool glade
    &STONE,     // the sleeping head
    &STONE,     // the great falls
    &PLANKS,    // the drowned aqueduct
    &SANDSTONE, // the sun temple
    &STONE,     // the climbers' camp
    &SNOW,      // the frozen tarn
    &SNOW,      // the stargazers' peak
    &STONE,     // the windmill downs
    &PLANKS,    // the lantern village on the lake
    &STONE,     // the stone circle
    &PLANKS,    // the isles in the sky
    &STONE,     // the crystal summit
};

/// Where the ground is read on a piece's face, in parts of its reach: its middle, then eight points round its
/// rim, which is an ellipse.
constexpr double SLANT = std::numbers::sqrt2 / 2;
constexpr std::array<std::pair<double, double>, 9> FOOTPRINT{{{0, 0},
                                                              {-1, 0},
                                                              {1, 0},
                                                              {0, -1},
                                                              {0, 1},
                                                              {-SLANT, -SLANT},
                                                              {SLANT, -SLANT},
                                                              {-SLANT, SLANT},
                                                              {SLANT, SLANT}}};

RoadCourse courseOf(const LevelPath& path, MapPart part) {
    RoadCourse course{.start = MapPortals::previousPlace(part),
                      .end = MapPortals::nextPlace(path.contentHeight())};
    for (LevelId level = part.first(); level <= part.last(); ++level) {
        course.stops.push_back(path.pointOf(level));
    }
    return course;
}

const RoadMaterial* onGround(Ground ground) {
    switch (ground) {
    case Ground::Trail:
    case Ground::Cliff: return &STONE;
    case Ground::Sand: return &SANDSTONE;
    case Ground::Snow: return &SNOW;
    case Ground::Water:
    case Ground::Sky: return &PLANKS;
    case Ground::Unknown: break;
    }
    return nullptr;
}

} // namespace

IslandRoad::IslandRoad(const UiKit& kit, const LevelPath& path, MapPart part, int picturesAPart, MapLand land)
    : MapRoad(kit, courseOf(path, part), [](Point, Size) -> const RoadMaterial& { return STONE; }),
      kit_(kit),
      path_(path),
      part_(part),
      picturesAPart_(picturesAPart),
      land_(std::move(land)) {
    lay(kit.viewport.totalBottom);
}

void IslandRoad::lay(double contentY) {
    relay([this, contentY](Point place,
                           Size reach) -> const RoadMaterial& { return materialAt(place, reach, contentY); },
          false);
}

void IslandRoad::follow(double contentY) {
    relay([this, contentY](Point place,
                           Size reach) -> const RoadMaterial& { return materialAt(place, reach, contentY); },
          true);
}

const RoadMaterial& IslandRoad::materialAt(Point place, Size reach, double contentY) const {
    // The middle first, then round the rim of the face.
    Ground middle = Ground::Unknown;
    for (const auto& [across, down] : FOOTPRINT) {
        const Ground ground = groundAt(place + Point{across * reach.width, down * reach.height}, contentY);
        if (ground == Ground::Water || ground == Ground::Sky) {
            return PLANKS;
        }
        middle = middle == Ground::Unknown ? ground : middle;
    }
    if (const RoadMaterial* material = onGround(middle)) {
        return *material;
    }
    return *LAND.at(static_cast<std::size_t>(part_.number * picturesAPart_ + pictureAt(place, contentY)) %
                    LAND.size());
}

int IslandRoad::pictureAt(Point place, double contentY) const {
    return std::clamp(static_cast<int>(std::floor(riseAt(place, contentY))), 0, picturesAPart_ - 1);
}

double IslandRoad::riseAt(Point place, double contentY) const {
    // Where the pictures stand, by the parallax of the main map, while the content stands there.
    const double behind =
        contentY + place.y -
        MapScenery::parallaxY(kit_.viewport, picturesAPart_, path_.contentHeight(), contentY);
    return -behind / MapScenery::PICTURE_SIZE;
}

Ground IslandRoad::groundAt(Point place, double contentY) const {
    const double rise = riseAt(place, contentY);
    const int picture = pictureAt(place, contentY);
    return land_.at(picture, {place.x / MapScenery::PICTURE_SIZE, picture + 1 - rise});
}

} // namespace lumora
