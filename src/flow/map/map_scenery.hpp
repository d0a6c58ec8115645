#pragma once

#include "flow/map/map.hpp"

namespace lumora {

class ImageFactory;
struct Viewport;

/// A map's background: square pictures as wide as the screen, stacked upwards from the origin.
class MapScenery : public Node {
public:
    static constexpr double PICTURE_SIZE = 1536;

    MapScenery(const ImageFactory& images, Map::Place place, int firstPicture, int count);

    /// Where the bottom of `pictures` of them stands while the content stands at `contentY`: they move more
    /// slowly than the content, so that they span exactly its scroll range.
    [[nodiscard]] static double parallaxY(const Viewport& viewport, int pictures, double contentHeight,
                                          double contentY);
};

} // namespace lumora
