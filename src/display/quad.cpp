/*
 * Draws a rectangle in its tint alone until a corner is changed, then from four stored shades.
 */
#include "display/quad.hpp"

namespace lumora {

void Quad::setTint(Rgb tint) {
    Node::setTint(tint);
    if (shades_) {
        // The corners keep their alphas.
        for (Shade& shade : *shades_) {
            shade.colour = tint;
        }
    }
}

void Quad::draw(Painter& painter) const {
    painter.fill(area(), shades_ ? *shades_ : evenShades());
}

CornerShades Quad::evenShades() const {
    const Shade shade{tint()};
    return {shade, shade, shade, shade};
}

CornerShades& Quad::ownShades() {
    if (!shades_) {
        // Starting from the tint leaves the other corners looking as before.
        shades_ = std::make_unique<CornerShades>(evenShades());
    }
    return *shades_;
}

} // namespace lumora
