/*
 * Lays out sample frames of a clip in a grid under a caption. The constructor measures the clip on
 * a throwaway sprite, then gives each cell a sprite of its own, stopped at its frame. addFrame
 * fits that sprite into the cell.
 */
#include "film_strip.hpp"

#include "display/text_field.hpp"
#include "platform/arithmetic.hpp"

namespace lumora {
namespace {

constexpr double CAPTION_HEIGHT = 26;
constexpr double CAPTION_SIZE = 20;
constexpr double GAP = 2;
constexpr double CROSS_LENGTH = 11;

void addCross(Node& parent, Point position) {
    for (const Size size : {Size{CROSS_LENGTH, 1}, Size{1, CROSS_LENGTH}}) {
        Quad& bar = parent.add<Quad>(size.width, size.height);
        bar.centrePivot();
        bar.setPosition(position);
        bar.setAlpha(0.5);
    }
}

} // namespace

FilmStrip::FilmStrip(AnimManager& animations, const std::string& clip, Font font, const FilmLook& look)
    : font_(std::move(font)), look_(look) {
    AnimSprite* sample = animations.createAnimation(*this, clip);
    // A clip that cannot be made leaves the strip empty, without even a caption.
    if (sample == nullptr) {
        return;
    }
    const int total = sample->totalFrames();
    const Rect extent = sample->localBounds();
    sample->remove();
    addCaption(*this,
               fmt::format("{}: {} frames, x {:.0f} to {:.0f}, y {:.0f} to {:.0f}", clip, total, extent.x,
                           extent.right(), extent.y, extent.bottom()),
               look.columns * look.cell);

    const int shown = std::min(look.frames, total);
    for (int index = 0; index < shown; ++index) {
        const int row = index / look.columns;
        Quad& cell = add<Quad>(look.cell - GAP, look.cell - GAP, look.back);
        // With the default look, index 12 is in row 1, column 2, at x 360 and y 206.
        cell.setPosition(index % look.columns * look.cell, CAPTION_HEIGHT + row * look.cell);
        cell.setClip(cell.localBounds());
        AnimSprite& sprite = *animations.createAnimation(cell, clip);
        // Frames count from 1, and both ends are included: 10 out of 31 gives 1, 4, 8 and so on to
        // 31. The max avoids a division by zero when a single frame is shown.
        sprite.gotoAndStop(1 + nearestInt(index * (total - 1.0) / std::max(shown - 1, 1)));
        addFrame(cell, sprite, look.view.value_or(extent));
    }
}

void FilmStrip::addFrame(Node& cell, AnimSprite& sprite, const Rect& view) {
    const double side = look_.cell - GAP;
    // The longer side decides, so the whole view fits: 400x200 in a cell of 180 is scaled by
    // 178/400. The 1.0 guards against an empty view.
    sprite.setScale(side / std::max({view.width, view.height, 1.0}));
    sprite.setPivot(view.centre());
    sprite.setPosition(side / 2, side / 2);
    // The matrix gives the origin's place in the cell, so scale, pivot and position must be set
    // before it is read.
    addCross(cell, sprite.matrix().apply(Point{}));
    addCaption(cell, std::to_string(sprite.currentFrame()), side);
}

void FilmStrip::addCaption(Node& parent, const std::string& text, double width) {
    parent.add<TextField>(font_, Size{width, CAPTION_HEIGHT}, text,
                          TextStyle{.size = CAPTION_SIZE, .hAlign = HAlign::Left});
}

} // namespace lumora
