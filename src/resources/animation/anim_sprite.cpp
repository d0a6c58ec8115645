/*
 * Plays a shared clip by turning clock time into a frame number on each tick. `gotoAndPlay` sets
 * the start time and connects `enterFrame`, and each change of frame runs through `gotoAndStop`.
 * That reads the frame's records first and then brings `textures_` up to date with the names, an
 * order that `draw` needs, since the records lead to places in `textures_`.
 */
#include "resources/animation/anim_sprite.hpp"

#include "platform/arithmetic.hpp"

#include <utility>

namespace lumora {

AnimSprite::AnimSprite(std::shared_ptr<AnimClassData> data, double fps, const TextureStore& store,
                       const Clock& clock, Log& log)
    : data_(std::move(data)),
      store_(store),
      clock_(clock),
      log_(log),
      frameTime_(MS_PER_SECOND / (fps > 0 ? fps : Clip::FRAME_RATE)) {
    setTouchable(false);
    gotoAndStop(1);
}

void AnimSprite::gotoAndStop(int frame, bool dontStop) {
    if (!dontStop) {
        // Disconnecting is what ends play; `enterFrame` passes `dontStop` to keep its own ticks
        // coming.
        ticking_.disconnect();
    }
    currentFrame_ = frame;
    // Points into the shared data, which `data_` keeps alive even after the manager forgets the
    // clip.
    shown_ = frame >= 1 && frame <= totalFrames() ? &data_->frame(frame) : nullptr;
    lookUpTextures();
}

void AnimSprite::gotoAndPlay(int frame, PlayMode mode) {
    gotoAndStop(frame);
    if (totalFrames() > 1) {
        mode_ = mode;
        // Counts back to frame 1: starting on frame 4 at 1000 ms with 20 ms a frame gives 940, so
        // a tick at 1000 finds 3 frames elapsed and shows frame 4 again.
        startTime_ = static_cast<double>(clock_.now()) - (currentFrame_ - 1) * frameTime_;
        ticking_ = on<EnterFrame>([this] { enterFrame(); });
    }
}

bool AnimSprite::idling() const {
    return Node::idling() || (playing() && mode_ == PlayMode::Repeat);
}

void AnimSprite::dispose() {
    extraObjects.clear();
    if (AnimSprite* extra = std::exchange(extraAnim, {}).get()) {
        extra->dispose();
    }
    remove();
}

void AnimSprite::enterFrame() {
    const double elapsed =
        std::max(0.0, std::floor((static_cast<double>(clock_.now()) - startTime_) / frameTime_));
    const int last = totalFrames();
    if (mode_ == PlayMode::Repeat) {
        // Of 5 frames the cycle takes 4: elapsed 3 shows frame 4, and elapsed 4 shows frame 1. The
        // divisor is never 0, because ticking starts only with more than one frame.
        gotoAndStop(toInt(std::fmod(elapsed, last - 1)) + 1, true);
    } else if (elapsed + 1 < last) {
        gotoAndStop(toInt(elapsed) + 1, true);
    } else {
        // Play stops before the callback runs, so a replay that it starts is not cut off.
        gotoAndStop(last);
        // A copy, because the callback may replace itself.
        if (const auto callback = onComplete) {
            callback(*this);
        }
    }
}

void AnimSprite::lookUpTextures() {
    const auto& names = data_->textureNames();
    for (std::size_t index = 0; index < names.size(); ++index) {
        if (index == textures_.size()) {
            // An entry is added even when the texture is missing, so that the indexes keep
            // matching the names.
            if (!textures_.emplace_back(store_.getTexture(names[index]))) {
                log_.missing("WARNING! AnimManager createAnimation, texture '{}' for animation not found, "
                             "image not created!",
                             names[index]);
            }
        } else if (textures_[index] && textures_[index].page()->evicted()) {
            // A pooled sprite outlives its atlas, which may be back by now.
            if (Texture reloaded = store_.getTexture(names[index])) {
                textures_[index] = std::move(reloaded);
            }
        }
    }
}

Size AnimSprite::sizeOf(const AnimLook& look) const {
    if (!look.texture) {
        return look.size;
    }
    // Another sprite of the clip may have read frames whose textures this one has not met.
    return *look.texture < textures_.size() ? textures_[*look.texture].size() : Size{};
}

Matrix AnimSprite::placementOf(const AnimImageInfo& record, const AnimLook& look) const {
    // The shift applies first, so the picture's origin lands on the point where the record's
    // matrix puts (0, 0).
    const Point origin = look.origin.in(sizeOf(look));
    return record.matrix * Matrix{.tx = -origin.x, .ty = -origin.y};
}

std::optional<Rect> AnimSprite::ownBounds() const {
    std::optional<Rect> whole;
    for (const auto& frame : data_->frames()) {
        if (!frame) {
            continue;
        }
        for (const AnimImageInfo& record : *frame) {
            const AnimLook& look = data_->lookOf(record);
            const Size size = sizeOf(look);
            if (const Rect area = placementOf(record, look).apply(Rect{0, 0, size.width, size.height});
                !area.empty()) {
                whole = whole ? whole->united(area) : area;
            }
        }
    }
    return whole;
}

void AnimSprite::draw(Painter& painter) const {
    if (shown_ == nullptr) {
        return;
    }
    for (const AnimImageInfo& record : *shown_) {
        const AnimLook& look = data_->lookOf(record);
        // Normal goes to the painter as no blend at all.
        const auto blend = record.blend != Blend::Normal ? std::optional(record.blend) : std::nullopt;
        if (look.texture) {
            painter.piece(textures_[*look.texture], placementOf(record, look), record.shade, blend,
                          record.soft);
        } else {
            painter.plainPiece(look.size, placementOf(record, look), record.shade, blend, record.soft);
        }
    }
}

} // namespace lumora
