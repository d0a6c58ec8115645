/*
 * Recycles animation sprites by clip name. A released sprite is stripped of its extras, stopped
 * and parked under this node, and the next request for its clip takes it back instead of creating
 * one.
 */
#include "level/view/effects/effect_pool.hpp"

#include "resources/animation/anim_manager.hpp"

#include <utility>

namespace lumora {

EffectPool::EffectPool(AnimManager& animations, const ImageFactory& images, Log& log)
    : Node("EffectPool"), animations_(animations), images_(add<ImagePool>(images, log)) {
    setAttached(false);
}

AnimSprite* EffectPool::take(Node& parent, std::string_view clip, double fps) {
    const auto idle = idle_.find(clip);
    if (idle == idle_.end() || idle->second.empty()) {
        return animations_.createAnimation(parent, clip, fps);
    }
    AnimSprite* sprite = idle->second.back();
    idle->second.pop_back();
    sprite->moveTo(parent);
    // Release leaves the last effect's place, scale, turn and alpha on the sprite, so they are
    // undone here.
    sprite->setPosition({});
    sprite->setScale(1);
    sprite->setRotation(0);
    sprite->setAlpha(1);
    sprite->setClip(std::nullopt);
    return sprite;
}

void EffectPool::release(AnimSprite& sprite) {
    releaseExtras(sprite);
    sprite.onComplete = nullptr;
    sprite.gotoAndStop(1);
    sprite.moveTo(*this);
    // The class name is the key that take looks up as the clip.
    idle_[sprite.className()].push_back(&sprite);
}

Image& EffectPool::hangImage(AnimSprite& sprite, std::string_view texture) {
    return *sprite.extraObjects.emplace_back(*images_.cacheImageLoad(sprite, texture));
}

void EffectPool::releaseExtras(AnimSprite& sprite) {
    // The extra goes through release too, so extras of its own are taken back in turn.
    if (AnimSprite* extra = std::exchange(sprite.extraAnim, {}).get()) {
        release(*extra);
    }
    for (const Handle<Image>& image : std::exchange(sprite.extraObjects, {})) {
        images_.cacheImageSave(*image);
    }
}

} // namespace lumora
