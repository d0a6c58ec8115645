#pragma once

#include "display/image.hpp"

namespace lumora {

/// An image whose corners keep their size while `setSize` stretches its centre. Made smaller than its
/// corners need, it shrinks them.
class NineSlice : public Image {
public:
    /// `centre` is in the texture's own units.
    NineSlice(Texture texture, const Rect& centre) : Image(std::move(texture)), centre_(centre) {}
    NineSlice(Texture texture, const Rect& centre, double width, double height)
        : NineSlice(std::move(texture), centre) {
        setSize(width, height);
    }

protected:
    void draw(Painter& painter) const override;

private:
    Rect centre_;
};

} // namespace lumora
