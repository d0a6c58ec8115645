#pragma once

#include "flow/map/map_part.hpp"
#include "flow/map/map_road.hpp"

namespace lumora {

class LevelPath;
struct Viewport;

/// The road of one part of the main map: from the gate of the part before, through every level, to the gate
/// of the next. It is made of whatever suits the land of the picture that lies behind it while the player
/// looks at it: the pictures scroll more slowly than the road, so that is the picture under a place of the
/// road when that place is in the middle of the screen.
class IslandRoad : public MapRoad {
public:
    IslandRoad(const UiKit& kit, const LevelPath& path, MapPart part, int picturesAPart);
};

} // namespace lumora
