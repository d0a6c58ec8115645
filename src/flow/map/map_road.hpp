#pragma once

#include "display/node.hpp"

#include <array>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace lumora {

class Image;
struct UiKit;

/// The pictures that a stretch of road is laid with: a few stones to vary, and the pad under a level button.
/// Without a pad, where the scenery has a ledge of its own, the stones run on up to the stop.
struct RoadMaterial {
    std::array<std::string_view, 3> stones;
    std::string_view pad = {};
};

/// Where a road runs: maybe from a gate, through each stop, which gets a pad, and maybe on to another gate.
struct RoadCourse {
    std::optional<Point> start;
    std::vector<Point> stops;
    std::optional<Point> end;
};

/// A road of flat stones along a smooth curve through the stops of a map, in the order given. The stones are
/// spaced evenly and vary a little in size and angle, always alike, so the same map looks the same every
/// time. Every picture comes from the atlas of the map's buttons, so the whole road is drawn in one batch.
class MapRoad : public Node {
public:
    /// Which material to lay at a place of the content.
    using MaterialAt = std::function<const RoadMaterial&(Point)>;

    MapRoad(const UiKit& kit, const RoadCourse& course, const MaterialAt& materialAt);

protected:
    /// Lays each stone and pad again in the material that `materialAt` now gives for its place, in the same
    /// place and look. Where a pad was laid, there is a pad still.
    void relay(const MaterialAt& materialAt);

private:
    struct Piece {
        Image* image;
        /// Where it lies, which is where the ground is read.
        Point place;
        /// Which of the material's stones; none for a pad.
        std::optional<std::size_t> look;
        const RoadMaterial* material;
    };

    const UiKit& kit_;
    std::vector<Piece> pieces_;
};

} // namespace lumora
