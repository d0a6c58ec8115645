/*
 * Sways two gems by a cosine of the time since arm(), which sets the clock below zero so that one
 * counter serves both the wait and the sway.
 */
#include "level/view/board/move_hint.hpp"

namespace lumora {
namespace {

constexpr double REACH = 0.15;
/// Radians in a millisecond.
constexpr double PACE = 0.01;

} // namespace

bool MoveHint::arm(rules::Swap move, double delay) {
    const rules::Gem* first = play_.board().gem(move.start);
    const rules::Gem* second = play_.board().gem(move.end);
    if (first == nullptr || second == nullptr) {
        return false;
    }
    gems_ = {first->id, second->id};
    way_ = cornerOf(move.end - move.start);
    swayTime_ = -delay;
    return true;
}

std::optional<std::array<MoveHint::Sway, 2>> MoveHint::sways() const {
    if (!gems_ || swayTime_ <= 0) {
        return std::nullopt;
    }
    // The factor runs from 0 to 0.15 and back, so the sway starts without a jump. For neighbouring
    // cells it peaks at 34.2 units after about 314 milliseconds.
    const Point offset = way_ * (REACH * (0.5 - 0.5 * std::cos(swayTime_ * PACE)));
    return std::array{Sway{gems_->front(), offset}, Sway{gems_->back(), offset * -1}};
}

} // namespace lumora
