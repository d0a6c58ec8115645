/*
 * Moves a map up and down by changing its own y and lets listeners follow through `moved`. Drags,
 * glide steps and centreOn() go through scrollTo(), while travelTo() tweens y and emits `moved` on
 * each update itself. Finger movement is handed to Inertia, which answers with the new y for the
 * given range; after the release, each EnterFrame asks it for one more step for as long as it
 * glides.
 */
#include "flow/map/map_scroller.hpp"

#include "core/application_events.hpp"
#include "platform/arithmetic.hpp"
#include "ui/ui_kit.hpp"

#include <algorithm>
#include <cmath>

namespace lumora {
namespace {

constexpr double GLIDE_DECAY = 0.93;

// At the minimum the content's foot lies on the screen's bottom edge, at the maximum its top
// reaches the screen's top. With bottom and height both 2000, content of 5000 gives 2000 to 5000.
// Content of 1500 would end at 1500, which max() raises to 2000, so that it cannot scroll.
Inertia::Range scrollRange(const Viewport& viewport, double contentHeight) {
    const double bottom = viewport.totalBottom;
    return {bottom, std::max(bottom, nearest(bottom - viewport.totalHeight + contentHeight))};
}

} // namespace

MapScroller::MapScroller(const Viewport& viewport, double contentHeight)
    : viewport_(viewport), range_(scrollRange(viewport, contentHeight)), inertia_(GLIDE_DECAY) {
    setY(range_.min);
    addTouchArea(*this, {0, -contentHeight, DESIGN_WIDTH, contentHeight});

    on<Touch>([this](const Touch& touch, EventFlow& flow) { touched(touch, flow.source()); });
    on<Wheel>([this](const Wheel& wheel, EventFlow& flow) { wheeled(wheel, flow); });
    on<EnterFrame>([this] {
        if (inertia_.gliding() && !paused_) {
            scrollTo(inertia_.glide(y(), range_));
        }
    });
    on<ApplicationPause>([this] { paused_ = true; });
    on<ApplicationResume>([this] { paused_ = false; });
}

void MapScroller::centreOn(double contentY) {
    scrollTo(centring(contentY));
}

void MapScroller::travelTo(double contentY, double seconds, double delay) {
    // A glide still running would overwrite the tween's y on the next frame.
    inertia_.stop();
    tween(seconds, ease::inOut).y(centring(contentY)).delay(delay).onUpdate([this] { moved.emit(); });
}

double MapScroller::centring(double contentY) const {
    // Content heights are negative upwards: with the screen's centre at 1000, a `contentY` of
    // -2500 asks for y 3500.
    return std::clamp(viewport_.visibleArea().centre().y - contentY, range_.min, range_.max);
}

void MapScroller::scrollTo(double y) {
    setY(y);
    moved.emit();
}

void MapScroller::touched(const Touch& touch, Node& source) {
    // A touch that is under way still arrives here after the map has been locked.
    if (!takesTouches()) {
        return;
    }
    switch (touch.phase) {
    case Touch::Phase::Began:
        inertia_.stop();
        dragging_ = false;
        touchStartY_ = toInt(touch.position.y);
        break;
    case Touch::Phase::Moved: fingerMoved(touch, source); break;
    case Touch::Phase::Ended:
        // A touch that was cancelled, or that never became a drag, starts no glide.
        if (dragging_ && !touch.cancelled) {
            inertia_.release();
        }
        break;
    }
}

void MapScroller::fingerMoved(const Touch& touch, Node& source) {
    // Stage pixels become design units here: at a scale of 0.5, 30 pixels of finger travel count
    // as 60.
    const double travel = std::abs(touch.position.y - touchStartY_) / viewport_.totalScale;
    if (!dragging_ && toInt(travel) > Inertia::DRAG_THRESHOLD) {
        dragging_ = true;
        // From here on the touch belongs to the scroll, so a button under the finger must not take
        // the release as a click.
        Button::cancelPressAround(source);
    }
    if (dragging_) {
        scrollTo(inertia_.drag(y(), (touch.position.y - touch.previous.y) / viewport_.totalScale, range_));
    }
}

void MapScroller::wheeled(const Wheel& wheel, EventFlow& flow) {
    if (takesTouches() && inertia_.wheel(wheel.steps.y, flow, true)) {
        stopTweens();
    }
}

} // namespace lumora
