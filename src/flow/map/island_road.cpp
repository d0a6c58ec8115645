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
    : MapRoad(kit, courseOf(path, part), [](Point) -> const RoadMaterial& { return STONE; }),
      kit_(kit),
      path_(path),
      part_(part),
      picturesAPart_(picturesAPart),
      land_(std::move(land)) {
    follow(kit.viewport.totalBottom);
}

void IslandRoad::follow(double contentY) {
    relay([this, contentY](Point place) -> const RoadMaterial& { return materialAt(place, contentY); });
}

const RoadMaterial& IslandRoad::materialAt(Point place, double contentY) const {
    // Where the pictures stand, by the parallax of the main map, while the content stands there.
    const double behind =
        contentY + place.y -
        MapScenery::parallaxY(kit_.viewport, picturesAPart_, path_.contentHeight(), contentY);
    const double rise = -behind / MapScenery::PICTURE_SIZE;
    const int picture = std::clamp(static_cast<int>(std::floor(rise)), 0, picturesAPart_ - 1);
    const Point within{place.x / MapScenery::PICTURE_SIZE, picture + 1 - rise};
    if (const RoadMaterial* material = onGround(land_.at(picture, within))) {
        return *material;
    }
    return *LAND.at(static_cast<std::size_t>(part_.number * picturesAPart_ + picture) % LAND.size());
}

} // namespace lumora
