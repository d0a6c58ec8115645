/*
 * Blocks the screen at once but fades in only after 400 ms, so short waits pass unseen. `show`
 * attaches the node with alpha 0, and `fade` then moves the alpha frame by frame until `hide`
 * turns it round and the node detaches itself.
 */
#include "ui/overlays/connection_int.hpp"

#include "ui/time_controller.hpp"

#include <numbers>

namespace lumora {
namespace {

constexpr double UNSEEN_MS = 400;
constexpr double FADE_IN_MS = 250;
constexpr double FADE_OUT_MS = 150;
constexpr double DIMMING = 0.5;
constexpr Point RING{0, -6};
constexpr double TURN_SECONDS = 3;

} // namespace

ConnectionInt::ConnectionInt(const UiKit& kit, const TimeController& time)
    : Node("ConnectionInt"), time_(time) {
    addBackdrop(*this, assets::UI_COLOR_BACKGROUND, DIMMING);
    kit.picture(*this, assets::DIALOG_CONNECT);
    kit.picture(*this, assets::DIALOG_CONNECT_ANIM, RING)
        .tween(TURN_SECONDS)
        .rotation(2 * std::numbers::pi)
        .forever();
    setPosition(kit.viewport.totalWidth / 2.0, kit.viewport.totalBottom / 2.0);
    setAttached(false);
    on<EnterFrame>([this] { fade(); });
}

void ConnectionInt::show() {
    // Clearing the flag lets a new wait take over from a fade-out that is still running.
    hiding_ = false;
    shownAt_ = time_.timeIndependent();
    setAlpha(0);
    setAttached(true);
    bringToFront();
}

void ConnectionInt::fade() {
    const double step = time_.deltaTimeIndependent();
    if (hiding_) {
        // Steps follow elapsed time, not frames: 30 ms takes off 0.2. If `hide` comes before
        // anything was seen, the alpha is still 0 and the node detaches at the next step.
        setAlpha(alpha() - step / FADE_OUT_MS);
        setAttached(alpha() > 0);
    } else if (time_.timeIndependent() - shownAt_ > UNSEEN_MS) {
        setAlpha(alpha() + step / FADE_IN_MS);
    }
}

} // namespace lumora
