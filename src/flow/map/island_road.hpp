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
/// road, so the ground under a stretch changes as the map scrolls, and the road changes with it. The ground
/// is read all over each piece's face: a piece that reaches water or sky anywhere is of planks, so that no
/// stone ever stands half in a pond; one wholly on land is of what lies under its middle.
class IslandRoad : public MapRoad {
public:
    /// Laid for the map scrolled to the part's first level.
    IslandRoad(const UiKit& kit, const LevelPath& path, MapPart part, int picturesAPart, MapLand land);

    /// Lays the road at once for the ground under it while the content stands at `contentY`.
    void lay(double contentY);
    /// The same, as the content moves there: each stone that changes fades from one material to the other.
    void follow(double contentY);

private:
    [[nodiscard]] const RoadMaterial& materialAt(Point place, Size reach, double contentY) const;
    /// What the pictures show at `place` of the content while the content stands at `contentY`.
    [[nodiscard]] Ground groundAt(Point place, double contentY) const;
    /// How many pictures up from the part's first the place is, and which picture that is.
    [[nodiscard]] double riseAt(Point place, double contentY) const;
    [[nodiscard]] int pictureAt(Point place, double contentY) const;

    const UiKit& kit_;
    const LevelPath& path_;
    MapPart part_;
    int picturesAPart_;
    MapLand land_;
};

} // namespace lumora
