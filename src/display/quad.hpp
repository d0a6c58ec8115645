#pragma once

#include "display/node.hpp"
#include "display/painter.hpp"

namespace lumora {

/// A rectangle of plain colour, from the node's origin to its size. Its colour is its tint.
class Quad : public Node {
public:
    enum Corner { TOP_LEFT, TOP_RIGHT, BOTTOM_LEFT, BOTTOM_RIGHT };

    Quad(double width, double height, Rgb colour = WHITE) : size_{width, height} { Quad::setTint(colour); }

    /// In the node's own space, so without its scale.
    [[nodiscard]] Size size() const { return size_; }
    void setSize(double width, double height) { size_ = {width, height}; }

    /// Also paints over the corners' own colours.
    void setTint(Rgb tint) override;
    /// Colours and alphas run smoothly from corner to corner.
    void setCornerColour(Corner corner, Rgb colour) { ownShades()[corner].colour = colour; }
    void setCornerAlpha(Corner corner, double alpha) { ownShades()[corner].alpha = alpha; }

protected:
    [[nodiscard]] Rect area() const { return {0, 0, size_.width, size_.height}; }
    /// Null while all corners are alike.
    [[nodiscard]] const CornerShades* cornerShades() const { return shades_.get(); }

    [[nodiscard]] std::optional<Rect> ownBounds() const override { return area(); }
    void draw(Painter& painter) const override;

private:
    [[nodiscard]] CornerShades evenShades() const;
    CornerShades& ownShades();

    Size size_;
    std::unique_ptr<CornerShades> shades_;
};

} // namespace lumora
