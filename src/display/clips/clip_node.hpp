#pragma once

#include "display/colour.hpp"
#include "display/geometry.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace lumora {

/// Where a picture hangs on its node's origin: a share of its size, which is known only once it is loaded,
/// plus a distance in units.
struct PictureOrigin {
    Point share;
    Point units;

    [[nodiscard]] Point in(Size size) const {
        return Point{share.x * size.width, share.y * size.height} + units;
    }

    bool operator==(const PictureOrigin&) const = default;
};

/// One part of a clip as it stands in one frame.
struct ClipNode {
    /// An image is named this and then its texture.
    static constexpr std::string_view IMAGE_PREFIX = "src_";
    static constexpr std::string_view QUAD_PREFIX = "quad";

    std::string name;
    /// As placed; `matrix` holds these too.
    Point position;
    Point scale{1, 1};
    /// From the node's own space to its parent's.
    Matrix matrix;
    Channels colour;
    double alpha = 1;
    Blend blend = Blend::Normal;
    bool soft = false;
    /// A quad's, measured in its parent's space.
    Size size;
    PictureOrigin origin;
    /// Only those that exist in this frame; the first is at the back.
    std::vector<ClipNode> children;
};

} // namespace lumora
