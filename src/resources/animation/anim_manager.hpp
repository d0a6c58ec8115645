#pragma once

#include "resources/animation/anim_sprite.hpp"

#include <map>

namespace lumora {

class ClipLibrary;

/// Makes sprites of clips. A clip is read once, and its draw records are shared until it is forgotten.
class AnimManager {
public:
    static constexpr double ANIMBUTTON_BASESCALE = 0.7;
    static constexpr double ANIMBUTTON_DELTAXSCALE = 0.0125;
    static constexpr double ANIMBUTTON_DELTAYSCALE = 0.035;

    AnimManager(const ClipLibrary& clips, const TextureStore& textures, const Clock& clock, Log& log)
        : clips_(clips), textures_(textures), clock_(clock), log_(log) {}

    /// A new child of `parent`, stopped on frame 1; null, and reported, when there is no such clip. An `fps`
    /// of 0 means 60. Without `allFrames`, each frame is read only when it is first shown.
    AnimSprite* createAnimation(Node& parent, std::string_view className, double fps = 0,
                                bool allFrames = true);
    /// Forgets one clip's records, or with no name all. Sprites already made go on working.
    void disposeAnimation(std::string_view className = {});

    /// Makes a button squash and stretch without end, in place of any tween that it has.
    static void createButtonAnimation(Node& button, double baseScale = ANIMBUTTON_BASESCALE,
                                      double deltaX = ANIMBUTTON_DELTAXSCALE,
                                      double deltaY = ANIMBUTTON_DELTAYSCALE);
    static void removeButtonAnimation(Node& button) { button.stopTweens(); }

private:
    [[nodiscard]] std::shared_ptr<AnimClassData> classData(std::string_view className);

    const ClipLibrary& clips_;
    const TextureStore& textures_;
    const Clock& clock_;
    Log& log_;
    std::map<std::string, std::shared_ptr<AnimClassData>, std::less<>> classes_;
};

} // namespace lumora
