#pragma once

#include "display/geometry.hpp"
#include "platform/bitmap.hpp"

#include <vector>

namespace lumora {

/// The kinds of ground that the main map's pictures show, as their lies number them.
enum class Ground { Unknown, Trail, Sand, Snow, Cliff, Water, Sky };

/// What lies under each place of the main map's pictures. Each picture comes with its lie: a small picture
/// of the same land in which each kind of ground is painted in one flat colour, whose red tells the kind.
class MapLand {
public:
    /// The red of the first kind, and the step from one kind to the next.
    static constexpr int GROUND_STEP = 40;

    MapLand() = default;
    /// One lie for each picture, from the bottom up; an empty one knows nothing.
    explicit MapLand(std::vector<Bitmap> lies) : lies_(std::move(lies)) {}

    /// At `place`, from the top left corner of picture `picture`, in parts of its side (0 to 1).
    [[nodiscard]] Ground at(int picture, Point place) const;

private:
    std::vector<Bitmap> lies_;
};

} // namespace lumora
