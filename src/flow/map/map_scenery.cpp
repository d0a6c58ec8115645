#include "flow/map/map_scenery.hpp"

#include "display/viewport.hpp"
#include "resources/images/image_factory.hpp"

#include <algorithm>

namespace lumora {

MapScenery::MapScenery(const ImageFactory& images, Map::Place place, int firstPicture, int count) {
    setTouchable(false);
    setBlend(Blend::Opaque);
    setBackdrop(true);
    for (int index = 0; index < count; ++index) {
        Image& picture = images.mapBackImage(*this, firstPicture + index, place == Map::Place::Cave);
        picture.setSize(PICTURE_SIZE, PICTURE_SIZE);
        picture.setY(-(index + 1) * PICTURE_SIZE);
    }
}

double MapScenery::parallaxY(const Viewport& viewport, int pictures, double contentHeight, double contentY) {
    const double screen = viewport.totalHeight;
    const double bottom = viewport.totalBottom;
    const double factor = (pictures * PICTURE_SIZE - screen) / std::max(contentHeight - screen, 1.0);
    return bottom + (contentY - bottom) * factor;
}

} // namespace lumora
