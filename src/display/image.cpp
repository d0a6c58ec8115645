/*
 * Draws a texture over the quad's area, with corner shades when there are any and otherwise one
 * tint.
 */
#include "display/image.hpp"

namespace lumora {

void Image::setTexture(Texture texture) {
    texture_ = std::move(texture);
    setSize(texture_.width(), texture_.height());
}

void Image::draw(Painter& painter) const {
    if (const CornerShades* shades = cornerShades()) {
        painter.picture(texture_, area(), *shades);
    } else {
        painter.picture(texture_, area(), Shade{tint()});
    }
}

} // namespace lumora
