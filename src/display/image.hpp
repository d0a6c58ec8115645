#pragma once

#include "display/quad.hpp"
#include "display/texture.hpp"

namespace lumora {

/// A texture on a quad, at the texture's own size until `setSize` stretches it.
class Image : public Quad {
public:
    explicit Image(Texture texture) : Quad(texture.width(), texture.height()), texture_(std::move(texture)) {}

    [[nodiscard]] const Texture& texture() const { return texture_; }
    /// Takes the new texture's size as well; the pivot stays.
    void setTexture(Texture texture);

protected:
    void draw(Painter& painter) const override;

private:
    Texture texture_;
};

} // namespace lumora
