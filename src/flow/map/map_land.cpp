/*
 * Reads the ground from one pixel of a lie, answering Unknown where the lie is lacking or mostly
 * transparent there.
 */
#include "flow/map/map_land.hpp"

#include <algorithm>
#include <cmath>

namespace lumora {
namespace {

constexpr int OPAQUE = 128;

} // namespace

Ground MapLand::at(int picture, Point place) const {
    if (picture < 0 || picture >= static_cast<int>(lies_.size()) || lies_[picture].empty()) {
        return Ground::Unknown;
    }
    const Bitmap& lie = lies_[picture];
    const auto within = [](double share, int side) {
        // A share of 1 would fall one past the last pixel: on a side of 64 it gives 64, held to
        // 63.
        return std::clamp(static_cast<int>(std::floor(share * side)), 0, side - 1);
    };
    const auto pixel = lie.pixel(within(place.x, lie.width()), within(place.y, lie.height()));
    if (pixel[3] < OPAQUE) {
        return Ground::Unknown;
    }
    // Rounds to the nearest step, so a slightly shifted red still matches: 60 to 99 all give 2,
    // Sand.
    const int kind = (pixel[0] + GROUND_STEP / 2) / GROUND_STEP;
    return kind <= static_cast<int>(Ground::Sky) ? static_cast<Ground>(kind) : Ground::Unknown;
}

} // namespace lumora
