#pragma once

#include "resources/animation/anim_sprite.hpp"
#include "resources/images/image_pool.hpp"

#include <map>

namespace lumora {

class AnimManager;

/// Keeps the sprites that a play has finished with, for the next effect or overlay of the same clip. It is a
/// detached node, and they wait as its children.
class EffectPool final : public Node {
public:
    EffectPool(AnimManager& animations, const ImageFactory& images, Log& log);

    /// As good as new, and stopped on its first frame; null when there is no such clip. A clip must always be
    /// asked for at the same rate.
    AnimSprite* take(Node& parent, std::string_view clip, double fps = 0);
    void release(AnimSprite& sprite);

    /// An image that stays on the sprite until its extras are released.
    Image& hangImage(AnimSprite& sprite, std::string_view texture);
    /// Takes back the sprite's `extraAnim` and `extraObjects`.
    void releaseExtras(AnimSprite& sprite);

private:
    AnimManager& animations_;
    ImagePool& images_;
    std::map<std::string, std::vector<AnimSprite*>, std::less<>> idle_;
};

} // namespace lumora
