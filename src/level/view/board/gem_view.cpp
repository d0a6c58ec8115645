/*
 * Turns a gem and the pose that its owner sets into the place, scale, alpha, tint and clip of two
 * nodes, the picture and its overlay. In each frame GemLayer first calls show() and writes pose,
 * window and swaying; update() must come after them, since it is what applies them. The spring and
 * the fade run on clocks of their own on top of the pose.
 */
#include "level/view/board/gem_view.hpp"

namespace lumora {
namespace {

/// Plain gems are drawn a little larger than their cells.
constexpr double BASIC_SCALE = 1.025;
constexpr double FADE_IN_TIME = 500;

// The time is in milliseconds; the swing is what a full deflection adds to the width and the
// height.
struct Spring {
    double time;
    Point swing;
};

constexpr Spring SQUASH{260, {0.1, -0.14}};
constexpr Spring POP{340, {0.3, 0.3}};

/// A black bomb glows red, and ten times as fast once it is about to go off.
Rgb blackBombTint(bool active, double now) {
    constexpr Rgb DARK = 0x4D004D;
    constexpr Rgb BRIGHT = 0xAA004D;
    return mix(DARK, BRIGHT, 0.5 + 0.5 * std::sin(now * (active ? 0.05 : 0.005)));
}

} // namespace

GemView::GemView(const PlayViewKit& kit, const BoardTextures& textures, Node& images, Node& overlays)
    : textures_(textures), image_(images.add<Image>(Texture())), overlay_(kit, overlays) {}

void GemView::show(const rules::Gem& gem) {
    const bool changed = gem.type != gem_.type || gem.subType != gem_.subType;
    gem_ = gem;
    if (changed) {
        showPicture();
        // Only a gem that has already been through update() pops; a new one takes its first look
        // quietly.
        if (lastPosition_) {
            impact_ = 0;
            bounceTime_ = 0;
        }
    }
    overlay_.show(gem.subType, gem.counter);
}

void GemView::showPicture() {
    // A gem with a main type of its own kind shares that type's texture and is told apart by the
    // tint.
    const bool tinted = gem_.mainType() != rules::MainType::Own;
    image_.setTexture(textures_.gem(tinted ? static_cast<int>(gem_.mainType()) : gem_.type));
    image_.centrePivot();
    image_.setTint(tinted ? gemTint(gem_.type) : WHITE);
    defaultScale_ = gem_.hasColor() && !tinted ? BASIC_SCALE : 1;
    if (tinted || gem_.isStone() || gem_.isLava()) {
        image_.sendToBack();
    }
}

void GemView::land(int gravity) {
    impact_ = gravity;
    bounceTime_ = 0;
}

void GemView::bringToFront() {
    image_.bringToFront();
    if (Node* overlay = overlay_.node()) {
        overlay->bringToFront();
    }
}

void GemView::update(FrameTime time) {
    bounceTime_ += time.step;
    fadeTime_ += time.step;
    // The pose is kept without the sink below, so a fall that chases on from here next frame is
    // not disturbed by the spring.
    lastPosition_ = pose.position;

    const Point spring = springScale();
    // A squashed gem keeps its foot where it was.
    const double sink = impact_ * (1 - spring.y) * GEM_SIZE / 2;
    const auto place = [&](Node& node, double scale) {
        node.setPosition(pose.position + Point{0, sink});
        node.setScale(scale * spring.x, scale * spring.y);
        node.setAlpha(pose.alpha * std::min(fadeTime_ / FADE_IN_TIME, 1.0));
    };
    // The clip lies in the picture's own units, which move and swell with it.
    const auto bound = [&](Node& node) {
        // The node's matrix must already hold this frame's place and scale, so place() runs before
        // this.
        node.setClip(window ? std::optional(node.matrix().inverted().apply(*window)) : std::nullopt);
    };
    place(image_, pose.scale * defaultScale_);
    image_.setIdling(swaying);
    Node* overlay = overlay_.node();
    if (overlay != nullptr) {
        place(*overlay, pose.scale);
        overlay->setIdling(swaying);
    }
    // When a window ends, shownWindow_ still lets one more pass through, which takes the old clip
    // off. Gems that have no window skip the work.
    if (window || shownWindow_) {
        bound(image_);
        if (overlay != nullptr) {
            bound(*overlay);
        }
        shownWindow_ = window;
    }
    if (gem_.subType == rules::SubType::BlackBomb) {
        image_.setTint(blackBombTint(gem_.active, time.now));
    }
}

void GemView::remove() {
    overlay_.clear();
    image_.remove();
}

Point GemView::springScale() const {
    const Spring& spring = impact_ != 0 ? SQUASH : POP;
    const double share = bounceTime_ / spring.time;
    if (share >= 1) {
        return {1, 1};
    }
    // The swing starts and ends at 0 and dies away. A quarter of the way in, the sine is 1 and the
    // decay 0.75 squared, 0.5625: a squashed gem is then 1.056 wide and 0.921 high, and with
    // gravity 1 update() sinks it by about 9 units.
    const double swing = std::sin(share * 2 * std::numbers::pi) * (1 - share) * (1 - share);
    return Point{1, 1} + spring.swing * swing;
}

} // namespace lumora
