#pragma once

#include "display/image.hpp"
#include "platform/clock.hpp"
#include "platform/log.hpp"
#include "resources/animation/anim_class_data.hpp"
#include "resources/images/texture_store.hpp"

#include <functional>
#include <memory>

namespace lumora {

enum class PlayMode {
    /// Once, to rest on the last frame.
    Classic,
    /// Without end. The last frame stands for the first again, and is never shown.
    Repeat,
};

/// Shows one frame of a clip, behind its own children. Frames follow the real clock, so they skip when
/// ticks come late, and ignore the game's pause. `AnimManager` makes these.
class AnimSprite : public Node {
public:
    AnimSprite(std::shared_ptr<AnimClassData> data, double fps, const TextureStore& store, const Clock& clock,
               Log& log);

    [[nodiscard]] const std::string& className() const { return data_->className(); }
    [[nodiscard]] int totalFrames() const { return data_->totalFrames(); }
    /// From 1.
    [[nodiscard]] int currentFrame() const { return currentFrame_; }
    /// In milliseconds.
    [[nodiscard]] double frameTime() const { return frameTime_; }
    [[nodiscard]] bool playing() const { return ticking_.connected(); }
    [[nodiscard]] PlayMode playingMode() const { return mode_; }
    /// A clip that plays in a loop is an idle animation.
    [[nodiscard]] bool idling() const override;

    /// A frame that the clip does not have shows nothing.
    void gotoAndStop(int frame, bool dontStop = false);
    /// A clip of one frame only shows it, and never completes.
    void gotoAndPlay(int frame, PlayMode mode = PlayMode::Classic);
    /// Removes it together with its `extraAnim`, wherever that hangs.
    void dispose();

    /// Called when a classic play reaches the last frame. It may dispose of the sprite, or play it again.
    std::function<void(AnimSprite&)> onComplete;
    /// What the owner has attached.
    std::vector<Handle<Image>> extraObjects;
    Handle<AnimSprite> extraAnim;

protected:
    /// Around every frame read so far, so that it does not change while the clip plays.
    [[nodiscard]] std::optional<Rect> ownBounds() const override;
    void draw(Painter& painter) const override;

private:
    void enterFrame();
    void lookUpTextures();
    [[nodiscard]] Size sizeOf(const AnimLook& look) const;
    [[nodiscard]] Matrix placementOf(const AnimImageInfo& record, const AnimLook& look) const;

    std::shared_ptr<AnimClassData> data_;
    const TextureStore& store_;
    const Clock& clock_;
    Log& log_;
    /// In the order of the clip's texture names.
    std::vector<Texture> textures_;
    const AnimClassData::Frame* shown_ = nullptr;
    int currentFrame_ = 1;
    double frameTime_;
    /// When frame 1 began, or would have begun.
    double startTime_ = 0;
    PlayMode mode_ = PlayMode::Classic;
    Connection ticking_;
};

} // namespace lumora
