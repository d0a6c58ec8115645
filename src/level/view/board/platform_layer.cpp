/*
 * Lays a belt of clips under each platform and keeps the belts in the order of the board's plan,
 * so that a platform's number in the timeline finds its belt. The start event runs the belts of
 * the current step, and stop() puts every clip back on frame 1.
 */
#include "level/view/board/platform_layer.hpp"

#include "level/view/board/platform_track.hpp"
#include "level/view/effects/effect_pool.hpp"

namespace lumora {
namespace {

std::string beltClip(rules::Cell heading) {
    // Heading (1, 0) gives AnimPlatformHorizontalBackward, and (0, -1) gives AnimPlatformVertical.
    return fmt::format("AnimPlatform{}{}", heading.x != 0 ? "Horizontal" : "Vertical",
                       heading.x + heading.y > 0 ? "Backward" : "");
}

} // namespace

PlatformLayer::PlatformLayer(const PlayViewKit& kit) : play_(kit.play) {
    for (const rules::Platform& platform : play_.board().plan().platforms) {
        // The belt is added before any clip is taken: a platform that gets none still needs its
        // entry, or the later numbers would shift.
        std::vector<AnimSprite*>& belt = belts_.emplace_back();
        for (int element = 0; element < std::ssize(platform); ++element) {
            if (AnimSprite* sprite =
                    kit.pool.take(*this, beltClip(PlatformTrack(platform, element).heading()))) {
                sprite->setPosition(centreOf(platform[element].start));
                belt.push_back(sprite);
            }
        }
    }
}

void PlatformLayer::hear(const event::PlatformsStarted& /*started*/) {
    if (const auto& step = play_.timeline().platformStep) {
        for (const int platform : step->platforms) {
            for (AnimSprite* sprite : belts_[platform]) {
                sprite->gotoAndPlay(1, PlayMode::Repeat);
            }
        }
    }
}

void PlatformLayer::stop() {
    for (const auto& belt : belts_) {
        for (AnimSprite* sprite : belt) {
            sprite->gotoAndStop(1);
        }
    }
}

} // namespace lumora
