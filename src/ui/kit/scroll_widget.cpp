/*
 * Turns touches, wheel turns and frame ticks into an offset of the content node, which lies inside
 * a clipping node. A touch or a wheel turn chooses the axis, and along, setOffset and range all
 * follow that choice until the next gesture. One Inertia serves both axes, so it is stopped when
 * the axis changes. The measured extent limits the scrolling and must be refreshed when the
 * content changes.
 */
#include "ui/kit/scroll_widget.hpp"

#include "platform/arithmetic.hpp"

namespace lumora {
namespace {

constexpr double DECAY = 0.95;
/// With a border, the content shows a little beyond the window, and slides away under the frame.
constexpr double BORDER_OVERHANG = 15;

} // namespace

ScrollWidget::ScrollWidget(const UiKit& kit, Size window, Type type)
    : viewport_(kit.viewport),
      window_(window),
      type_(type),
      crop_(add()),
      content_(crop_.add()),
      border_(kit.panel(*this, assets::DIALOG_SCROLL_BACK, assets::DIALOG_SCROLL_BACKRECT, {})),
      inertia_(DECAY) {
    // At the back, so that the gaps between items can start a drag while the items still get their
    // own touches.
    addTouchArea(*this, {0, 0, window.width, window.height}).sendToBack();
    // Also runs layOut, which sets the first clip.
    setBorder(false);
    on<Touch>([this](const Touch& touch, EventFlow& flow) { touched(touch, flow.source()); });
    on<Wheel>([this](const Wheel& wheel, EventFlow& flow) { wheeled(wheel, flow); });
    on<EnterFrame>([this] { glide(); });
}

void ScrollWidget::update() {
    const Rect bounds = content_.localBounds();
    setContentWidth(bounds.width);
    setContentHeight(bounds.height);
}

void ScrollWidget::clear() {
    inertia_.stop();
    content_.setPosition(0, 0);
    content_.removeChildren();
}

void ScrollWidget::setSize(double width, double height) {
    window_ = {width, height};
    layOut();
}

void ScrollWidget::setBorder(bool shown) {
    border_.setVisible(shown);
    layOut();
}

void ScrollWidget::disableCrop() {
    crops_ = false;
    layOut();
}

void ScrollWidget::layOut() {
    const double overhang = border_.visible() ? BORDER_OVERHANG : 0;
    // Only the directions that scroll get the overhang; a vertical list is not widened.
    const Point margin{type_ == Type::Vertical ? 0 : overhang, type_ == Type::Horizontal ? 0 : overhang};
    const Rect shown = framing({0, 0, window_.width, window_.height}, margin, margin);
    crop_.setClip(crops_ ? std::optional(shown) : std::nullopt);

    const Rect frame = framing(shown, assets::DIALOG_SCROLL_DISPTL, assets::DIALOG_SCROLL_DISPBR);
    border_.setPosition(frame.topLeft());
    border_.setSize(frame.width, frame.height);
}

void ScrollWidget::touched(const Touch& touch, Node& source) {
    if (!touchable()) {
        return;
    }
    if (touch.phase == Touch::Phase::Began) {
        // A new touch catches a gliding list. It also clears the velocity, so that a plain tap
        // starts no glide when it ends.
        inertia_.stop();
        axis_ = Axis::Undecided;
        touchStart_ = touch.position;
        return;
    }
    if (touch.phase == Touch::Phase::Ended) {
        inertia_.release();
        return;
    }

    if (axis_ == Axis::Undecided) {
        // Touch positions are in screen units, and the division turns them into the design units
        // of DRAG_THRESHOLD.
        chooseAxis((touch.position - touchStart_) / viewport_.totalScale);
    }
    if (axis_ != Axis::Undecided) {
        if (cancelsPresses_) {
            Button::cancelPressAround(source);
        }
        // The step counts from the previous event, not from the start of the touch, so the list
        // does not jump by the threshold once the axis is chosen.
        const double step = along(touch.position - touch.previous) / viewport_.totalScale;
        setOffset(inertia_.drag(along(content_.position()), step, range()));
    }
    if (updateCallback) {
        updateCallback();
    }
}

void ScrollWidget::chooseAxis(Point travel) {
    const int across = type_ == Type::Vertical ? 0 : toInt(std::abs(travel.x));
    const int down = type_ == Type::Horizontal ? 0 : toInt(std::abs(travel.y));
    // Travel must exceed the threshold: 16 is not enough, 17 is. In a list that scrolls both ways,
    // a tie goes to the horizontal axis.
    if (std::max(across, down) > Inertia::DRAG_THRESHOLD) {
        axis_ = down > across ? Axis::Vertical : Axis::Horizontal;
    }
}

void ScrollWidget::wheeled(const Wheel& wheel, EventFlow& flow) {
    // A strip takes the wheel that turns the other way as well, since most wheels turn only one way.
    const bool across = type_ == Type::Horizontal || (type_ == Type::Both && wheel.steps.x != 0);
    const double notches = !across ? wheel.steps.y : wheel.steps.x != 0 ? -wheel.steps.x : wheel.steps.y;
    if (!touchable() || notches == 0) {
        return;
    }
    const Axis axis = across ? Axis::Horizontal : Axis::Vertical;
    // The velocity belongs to the old axis and would otherwise be added to the fling along the new
    // one.
    if (std::exchange(axis_, axis) != axis) {
        inertia_.stop();
    }
    inertia_.wheel(notches, flow, cancelsPresses_);
}

void ScrollWidget::glide() {
    if (!inertia_.gliding()) {
        return;
    }
    setOffset(inertia_.glide(along(content_.position()), range()));
    if (updateCallback) {
        updateCallback();
    }
}

void ScrollWidget::setOffset(double offset) {
    if (axis_ == Axis::Vertical) {
        content_.setY(offset);
    } else {
        content_.setX(offset);
    }
}

Inertia::Range ScrollWidget::range() const {
    const double hidden = along({extent_.width - window_.width, extent_.height - window_.height});
    // Content 1000 long in a window of 400 may move from -600 to 0. Content shorter than the
    // window gives 0 to 0 and stays put.
    return {std::min(nearest(-hidden), 0.0), 0};
}

} // namespace lumora
