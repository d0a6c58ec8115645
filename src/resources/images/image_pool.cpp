/*
 * Lends out images by texture name and takes them back as its own children. The node name is the
 * key: loading sets it on a new image, and saving relies on it.
 */
#include "resources/images/image_pool.hpp"

namespace lumora {

ImagePool::ImagePool(const ImageFactory& images, Log& log) : Node("ImagePool"), images_(images), log_(log) {
    setAttached(false);
}

void ImagePool::cacheImageSave(Image& image) {
    if (!image.name().empty()) {
        // A tween left running would go on changing the image while it waits or after its next use
        // begins.
        image.stopTweens();
        image.moveTo(*this);
    }
}

Image* ImagePool::cacheImageLoad(Node& parent, std::string_view textureName) {
    if (textureName.empty()) {
        log_.warning("ERROR! Assets cacheImageLoad textureName is empty!");
        return nullptr;
    }
    Image* image = lastSaved(textureName);
    if (image == nullptr) {
        image = &images_.gemImage(parent, textureName, Point{});
        image->setName(textureName);
        return image;
    }
    image->moveTo(parent);
    // Its atlas may have been evicted and loaded again while it waited.
    image->setTexture(images_.gemTexture(textureName));
    // Undoes what the last user may have changed. The position is not reset, so the caller places
    // the image.
    image->setScale(1);
    image->setPivot({});
    image->setRotation(0);
    image->setAlpha(1);
    image->setTint(WHITE);
    image->setVisible(true);
    image->setBlend(Blend::Normal);
    return image;
}

Image* ImagePool::lastSaved(std::string_view name) const {
    const auto idle = children();
    const auto found = std::ranges::find(idle.rbegin(), idle.rend(), name, &Node::name);
    return found != idle.rend() ? dynamic_cast<Image*>(found->get()) : nullptr;
}

} // namespace lumora
