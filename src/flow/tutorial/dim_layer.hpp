#pragma once

#include "display/node.hpp"
#include "levels/tutorial_step.hpp"

#include <vector>

namespace lumora {

class ImageFactory;

/// The shade of a tutorial step, with rounded openings in it. It is translucent, so no two of its pieces
/// overlap. It takes the touches that land on it, and lets through those in the openings. In field units.
class DimLayer : public Node {
public:
    /// Covers those cells, and everything around the board.
    DimLayer(const ImageFactory& images, const std::vector<HelpTile>& dimmed);
    /// Covers everything but the zone.
    DimLayer(const ImageFactory& images, const Rect& zone);
    /// Covers everything around the area, and the area with a picture of shade that has a clear shape in it.
    DimLayer(const ImageFactory& images, const Rect& area, std::string_view shade);

private:
    /// Which way a corner lies from its rectangle's centre: -1 or 1 on each axis.
    struct Corner {
        int x;
        int y;
    };

    static constexpr std::array<Corner, 4> CORNERS{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};

    void shadeBands();
    void addCell(const std::vector<HelpTile>& dimmed, HelpTile cell);
    void addRoundedCell(const Rect& area, const std::function<bool(Corner)>& rounded);
    void addAround(const Rect& opening);
    void addQuad(const Rect& area);
    Node& addCorner(std::string_view texture, const Rect& area, Corner corner);

    const ImageFactory& images_;
    /// Apart from the plain quads, so that they are drawn in one go.
    Node& corners_;
};

} // namespace lumora
