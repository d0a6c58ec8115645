#pragma once

#include "resources/images/image_factory.hpp"

namespace lumora {

/// Keeps idle images for reuse, such as the digits on bombs. It is a detached node: its owner adds it
/// anywhere, and the images wait as its children.
class ImagePool : public Node {
public:
    ImagePool(const ImageFactory& images, Log& log);

    /// Takes the image from its parent and files it under its name; one without a name is left alone.
    void cacheImageSave(Image& image);
    /// The last one saved under that name, or a new one; as good as new, with its pivot at its corner.
    /// Null for an empty name.
    Image* cacheImageLoad(Node& parent, std::string_view textureName);
    void cacheImageClear() { removeChildren(); }

private:
    [[nodiscard]] Image* lastSaved(std::string_view name) const;

    const ImageFactory& images_;
    Log& log_;
};

} // namespace lumora
