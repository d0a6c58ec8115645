#pragma once

#include "level/view/board/board_textures.hpp"
#include "level/view/board/gem_overlay.hpp"
#include "level/view/board/pose.hpp"

namespace lumora {

/// The picture of one object of the board, with its overlay. The two lie in different layers, so that no gem
/// covers its neighbour's glow, and this keeps them together.
class GemView {
public:
    GemView(const PlayViewKit& kit, const BoardTextures& textures, Node& images, Node& overlays);

    /// Takes on the look of that object; a change of look pops.
    void show(const rules::Gem& gem);
    /// Squashes against the floor; or with a `gravity` of -1, against the ceiling.
    void land(int gravity);
    /// Starts again from nothing, as new lava does.
    void fadeIn() { fadeTime_ = 0; }
    void bringToFront();
    /// Once a frame: moves the nodes to `pose`.
    void update(FrameTime time);
    /// Takes its nodes off the board.
    void remove();

    [[nodiscard]] const Image& image() const { return image_; }
    [[nodiscard]] const Node* overlay() const { return overlay_.node(); }
    /// Where it was in the last frame; none before its first.
    [[nodiscard]] std::optional<Point> lastPosition() const { return lastPosition_; }

    Pose pose;
    /// While it sways to hint at a move, an idle animation.
    bool swaying = false;
    /// Where it may show, in the layer's units; anywhere when empty.
    std::optional<Rect> window;

private:
    void showPicture();
    /// The factors on its width and height.
    [[nodiscard]] Point springScale() const;

    static constexpr double OVER = 1e9;

    const BoardTextures& textures_;
    Image& image_;
    GemOverlay overlay_;
    rules::Gem gem_;
    double defaultScale_ = 1;
    std::optional<Point> lastPosition_;
    std::optional<Rect> shownWindow_;
    /// The direction of the fall that it springs back from; 0 for a pop.
    int impact_ = 0;
    /// Milliseconds since each began.
    double bounceTime_ = OVER;
    double fadeTime_ = OVER;
};

} // namespace lumora
