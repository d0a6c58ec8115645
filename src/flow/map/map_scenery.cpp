#include "flow/map/map_scenery.hpp"

#include "resources/images/image_factory.hpp"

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

} // namespace lumora
