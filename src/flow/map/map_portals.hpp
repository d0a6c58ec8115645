#pragma once

#include "display/node.hpp"
#include "flow/map/map_part.hpp"

#include <optional>

namespace lumora {

struct UiKit;

/// The gates at the two ends of a part of the main map: "portalPrev", which the first part lacks, and
/// "portalNext", which is a button only while it is open.
class MapPortals : public Node {
public:
    MapPortals(const UiKit& kit, MapPart part, double contentHeight, bool nextOpen);

    /// Where the gates stand, which the road runs to.
    [[nodiscard]] static std::optional<Point> previousPlace(MapPart part);
    [[nodiscard]] static Point nextPlace(double contentHeight);
};

} // namespace lumora
