/*
 * Hands out sprites that share one `AnimClassData` per clip, cached by class name, and sets a
 * button's endless tween. The first request for a name moves the clip into the cache, and later
 * ones only take another shared pointer.
 */
#include "resources/animation/anim_manager.hpp"

#include "display/clips/clip_library.hpp"

namespace lumora {

AnimSprite* AnimManager::createAnimation(Node& parent, std::string_view className, double fps,
                                         bool allFrames) {
    const auto data = classData(className);
    if (!data) {
        log_.missing("WARNING! AnimManager createAnimation, class '{}' not found!", className);
        return nullptr;
    }
    // Reading the frames now also lets the sprite's bounds cover the whole clip from the start.
    for (int frame = 1; allFrames && frame <= data->totalFrames(); ++frame) {
        data->frame(frame);
    }
    return &parent.add<AnimSprite>(data, fps, textures_, clock_, log_);
}

void AnimManager::disposeAnimation(std::string_view className) {
    std::erase_if(classes_,
                  [className](const auto& entry) { return className.empty() || entry.first == className; });
}

void AnimManager::createButtonAnimation(Node& button, double baseScale, double deltaX, double deltaY) {
    constexpr double SWING_SECONDS = 0.5;
    // With the defaults `dx` is 0.0125 * 0.7 = 0.00875, so the x scale swings between 0.693875 and
    // 0.706125 while y goes the other way.
    const double dx = deltaX * baseScale;
    const double dy = deltaY * baseScale;
    button.stopTweens();
    button.setScale(baseScale * (1 - dx), baseScale * (1 + dy));
    button.tween(SWING_SECONDS, ease::cosInOut)
        .scaleX(baseScale * (1 + dx))
        .scaleY(baseScale * (1 - dy))
        .reverse()
        .forever();
}

std::shared_ptr<AnimClassData> AnimManager::classData(std::string_view className) {
    if (const auto cached = classes_.find(className); cached != classes_.end()) {
        return cached->second;
    }
    auto clip = clips_.find(className);
    // A miss is not cached, so the next request searches again.
    if (!clip) {
        return nullptr;
    }
    const std::string name(className);
    return classes_[name] = std::make_shared<AnimClassData>(name, std::move(*clip));
}

} // namespace lumora
