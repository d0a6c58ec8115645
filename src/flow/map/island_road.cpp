#include "flow/map/island_road.hpp"

#include "display/viewport.hpp"
#include "flow/map/level_path.hpp"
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

/// By picture, from the shore up: the beaches, the jungle, the falls, the flooded aqueduct and the temple;
/// then the climb to the frozen peaks, the downs, the village on the lake, the stone circle, the isles in the
/// sky and the crystal summit.
constexpr std::array<const RoadMaterial*, 16> LAND{
    &SANDSTONE, &SANDSTONE, &STONE, &STONE, &STONE,  &STONE, &PLANKS, &SANDSTONE,
    &STONE,     &SNOW,      &SNOW,  &STONE, &PLANKS, &STONE, &PLANKS, &STONE,
};

RoadCourse courseOf(const LevelPath& path, MapPart part) {
    RoadCourse course{.start = MapPortals::previousPlace(part),
                      .end = MapPortals::nextPlace(path.contentHeight())};
    for (LevelId level = part.first(); level <= part.last(); ++level) {
        course.stops.push_back(path.pointOf(level));
    }
    return course;
}

} // namespace

IslandRoad::IslandRoad(const UiKit& kit, const LevelPath& path, MapPart part, int picturesAPart)
    : MapRoad(
          kit, courseOf(path, part), [&kit, &path, part, picturesAPart](Point place) -> const RoadMaterial& {
              // Where the pictures stand, by the parallax of the main map, once that place is in the middle.
              const double screen = kit.viewport.totalHeight;
              const double sceneryHeight = picturesAPart * MapScenery::PICTURE_SIZE;
              const double factor = (sceneryHeight - screen) / std::max(path.contentHeight() - screen, 1.0);
              const double behind = -screen / 2 + (screen / 2 + place.y) * factor;
              const int picture = std::clamp(static_cast<int>(std::floor(-behind / MapScenery::PICTURE_SIZE)),
                                             0, picturesAPart - 1);
              return *LAND.at(static_cast<std::size_t>(part.number * picturesAPart + picture) % LAND.size());
          }) {}

} // namespace lumora
