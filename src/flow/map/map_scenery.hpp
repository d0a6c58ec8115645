#pragma once

#include "flow/map/map.hpp"

namespace lumora {

class ImageFactory;

/// A map's background: square pictures as wide as the screen, stacked upwards from the origin.
class MapScenery : public Node {
public:
    static constexpr double PICTURE_SIZE = 1536;

    MapScenery(const ImageFactory& images, Map::Place place, int firstPicture, int count);
};

} // namespace lumora
