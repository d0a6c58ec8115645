#pragma once

#include "flow/map/map_part.hpp"
#include "flow/map/map_road.hpp"

namespace lumora {

class LevelPath;
class MapLand;
struct Viewport;

/// The road of one part of the main map: from the gate of the part before, through every level, to the gate
/// of the next. Each stretch is laid with what suits the ground that lies behind it while the player looks at
/// it: a trail on the land, steps up a cliff, and a bridge of planks over water and open sky. The pictures
/// scroll more slowly than the road, so that is the ground under a place of the road when the map has
/// scrolled that place as near the middle of the screen as its ends allow.
class IslandRoad : public MapRoad {
public:
    IslandRoad(const UiKit& kit, const LevelPath& path, MapPart part, int picturesAPart, const MapLand& land);
};

} // namespace lumora
