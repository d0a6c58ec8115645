/*
 * Turns raw touches into taps. The picture and caption sit on an inner face, which is what shrinks
 * and fades, while the button node keeps its own transform. `reach_` is the press state: set when
 * a touch begins on an enabled button, cleared by `cancelPress`, and without it the rest of a
 * touch is ignored. A completed tap is dispatched as `Triggered`, which `onTap` listens for.
 */
#include "display/button.hpp"

namespace lumora {
namespace {

/// Stage pixels by which a finger may slip off a button and still tap it.
constexpr double SLIP = 25;

} // namespace

Button::Button(const Texture& texture) : Button(std::make_unique<Image>(texture)) {}

Button::Button(const Texture& texture, const Rect& centre)
    : Button(std::make_unique<NineSlice>(texture, centre)) {}

Button::Button(std::unique_ptr<Image> picture) : face_(add()), picture_(face_.adopt(std::move(picture))) {
    on<Touch>([this](const Touch& touch) { touched(touch); });
}

Connection Button::onTap(std::function<void()> callback) {
    return on<Triggered>([this, callback = std::move(callback)](const Triggered& event) {
        // Events that name another button are ignored.
        if (event.button == this) {
            callback();
        }
    });
}

void Button::setSize(double width, double height) {
    picture_.setSize(width, height);
    if (caption_) {
        caption_->setPosition(0, 0);
        caption_->setSize(width, height);
    }
}

void Button::setTint(Rgb tint) {
    Node::setTint(tint);
    picture_.setTint(tint);
}

TextField& Button::addCaption(Font font, std::string_view text, const TextStyle& style) {
    // The old caption goes first, so repeated calls never stack texts.
    caption_.remove();
    caption_ = face_.add<TextField>(std::move(font), size(), text, style);
    return *caption_;
}

void Button::setEnabled(bool enabled) {
    enabled_ = enabled;
    face_.setAlpha(enabled ? 1 : disabledAlpha_);
    // Disabling in the middle of a press drops it, so lifting the finger no longer taps.
    if (!enabled) {
        cancelPress();
    }
}

void Button::setDisabledAlpha(double alpha) {
    disabledAlpha_ = alpha;
    // Applies the new alpha at once if the button is already disabled.
    setEnabled(enabled_);
}

void Button::cancelPress() {
    reach_.reset();
    showPressed(false);
}

void Button::cancelPressAround(Node& touched) {
    // Walks from the touched node up to the root, so a touch on a picture or caption also reaches
    // the button that holds it.
    for (Node* node = &touched; node != nullptr; node = node->parent()) {
        if (auto* button = dynamic_cast<Button*>(node)) {
            button->cancelPress();
        }
    }
}

void Button::touched(const Touch& touch) {
    if (touch.phase == Touch::Phase::Began && enabled_) {
        // Measured once per press, so the shrinking face can't move the edge under the finger.
        // Sliding out and back in shows the button pressed again.
        reach_ = stageBounds().grown(SLIP);
    }
    if (!reach_) {
        return;
    }
    const bool over = reach_->contains(touch.position);
    if (touch.phase != Touch::Phase::Ended) {
        showPressed(over);
        return;
    }
    // Clears the press before the dispatch, so listeners find the button at rest; `over` was
    // worked out beforehand because this resets `reach_`.
    cancelPress();
    // The button's dialog may have closed under the finger.
    if (over && !touch.cancelled && takesTouches()) {
        dispatch(Triggered{this});
    }
}

void Button::showPressed(bool pressed) {
    const Point centre{size().width / 2, size().height / 2};
    // Pivot and position are the same point, (100, 50) for a 200 by 100 button, so the face
    // shrinks about its middle without shifting.
    face_.setPivot(centre);
    face_.setPosition(centre);
    face_.setScale(pressed ? pressedScale_ : 1);
}

} // namespace lumora
