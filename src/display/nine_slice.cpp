#include "display/nine_slice.hpp"

namespace lumora {
namespace {

/// Where the three slices of one axis begin and end, in the texture and on the screen.
struct Cuts {
    std::array<double, 4> source;
    std::array<double, 4> target;
};

Cuts cut(double textureLength, double centreStart, double centreEnd, double length) {
    // A fallback picture may be smaller than the corners of the one that it stands in for.
    if (centreEnd > textureLength) {
        centreStart = centreEnd = textureLength / 2;
    }
    const double head = std::clamp(centreStart, 0.0, textureLength);
    const double tail = textureLength - std::clamp(centreEnd, head, textureLength);
    const double shrink = head + tail > std::max(length, 0.0) ? length / (head + tail) : 1;
    return {{0, head, textureLength - tail, textureLength},
            {0, head * shrink, length - tail * shrink, length}};
}

Rect slice(const std::array<double, 4>& across, const std::array<double, 4>& down, std::size_t column,
           std::size_t row) {
    return {across[column], down[row], across[column + 1] - across[column], down[row + 1] - down[row]};
}

} // namespace

void NineSlice::draw(Painter& painter) const {
    if (!painter.sees(area())) {
        return;
    }
    const Cuts across = cut(texture().width(), centre_.x, centre_.right(), size().width);
    const Cuts down = cut(texture().height(), centre_.y, centre_.bottom(), size().height);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            painter.picture(texture(), slice(across.source, down.source, column, row),
                            slice(across.target, down.target, column, row), Shade{tint()});
        }
    }
}

} // namespace lumora
