#pragma once

#include "flow/map/map_land.hpp"
#include "flow/map/map_part.hpp"
#include "flow/map/map_road.hpp"

namespace lumora {

class LevelPath;
struct Viewport;

/// The road of one part of the main map: from the gate of the part before, through every level, to the gate
/// of the next. Each stretch is laid with what suits the ground that lies behind it: a trail on the land,
/// steps up a cliff, and a bridge of planks over water and open sky. The pictures scroll more slowly than the
/// road, so the ground under a stretch changes as the map scrolls, and the road changes with it.
class IslandRoad : public MapRoad {
public:
    /// Laid for the map scrolled to the part's first level.
    IslandRoad(const UiKit& kit, const LevelPath& path, MapPart part, int picturesAPart, MapLand land);

    /// Lays the road again for the ground under it while the content stands at `contentY`.
    void follow(double contentY);

private:
    [[nodiscard]] const RoadMaterial& materialAt(Point place, double contentY) const;

    const UiKit& kit_;
    const LevelPath& path_;
    MapPart part_;
    int picturesAPart_;
    MapLand land_;
};

} // namespace lumora
