/*
 * Keeps the node drawn over an object in step with its subtype: a pooled clip if the table has
 * one, a single picture if not, and nothing for a plain object. The node is rebuilt only when the
 * subtype changes. A bomb's digits and alarm hang on its clip and are redrawn only when the
 * counter differs from the one last drawn.
 */
#include "level/view/board/gem_overlay.hpp"

#include "level/rules/hazards/bombs.hpp"
#include "level/view/effects/effect_pool.hpp"

namespace lumora {
namespace {

using enum rules::SubType;

struct OverlayClip {
    rules::SubType subType;
    std::string_view name;
    /// 0 is the display's.
    double fps = 0;
    /// Otherwise each starts at a frame of its own, so that the board does not pulse in step.
    bool fromStart = false;
};

constexpr OverlayClip CLIPS[] = {
    {VerticalLine, "AnimBoosterFlashVertical", 24},
    {HorizontalLine, "AnimBoosterFlashHorizontal", 24},
    {Cross, "AnimBoosterFire", 22},
    {Dynamite, "AnimBoosterBomb"},
    {Diamond, "AnimBoosterAlmaz"},
    {Repainter, "AnimBoosterPainter"},
    {Tag, "AnimOverTag"},
    {Bomb, "AnimGemBomb", 20},
    {TimeBonus, "AnimOverTimes"},
    {MovesBonus, "AnimOverMoves"},
    {GuardGlow, "AnimTotemLight"},
    {ArrowsHorizontal, "AnimOverArrows31", 0, true},
    {ArrowsVertical, "AnimOverArrows32", 0, true},
    {ArrowsBoth, "AnimOverArrows33", 0, true},
    {BlackBomb, "AnimGemBombNoCounter", 20},
};
constexpr OverlayClip BOMB_ALARM{Bomb, "AnimGemBombRed", 30};

/// Where the digits stand on a bomb's dial: the middle of their top edge.
struct DialLayout {
    Point top;
    double scale;
    double overlap;
};

constexpr DialLayout ONE_DIGIT{{34.5, 5}, 1.4, 0};
constexpr DialLayout MORE_DIGITS{{30.5, 13.5}, 1, 8};

} // namespace

void GemOverlay::show(rules::SubType subType, int counter) {
    if (subType != subType_) {
        subType_ = subType;
        build();
    }
    // This comes after build(), which empties counter_, so a fresh bomb clip gets its digits even
    // if the number is the same as before.
    if (subType == Bomb && sprite_ != nullptr && counter_ != counter) {
        counter_ = counter;
        showCounter();
    }
}

void GemOverlay::build() {
    // A clip came from the pool and must go back there; a picture did not, so it is simply
    // removed. Both pointers are cleared afterwards, since the subtype may bring no new node.
    if (sprite_ != nullptr) {
        kit_.pool.release(*sprite_);
    } else if (node_ != nullptr) {
        node_->remove();
    }
    node_ = sprite_ = nullptr;
    counter_.reset();

    if (const auto* clip = std::ranges::find(CLIPS, subType_, &OverlayClip::subType);
        clip != std::end(CLIPS)) {
        node_ = sprite_ = kit_.pool.take(layer_, clip->name, clip->fps);
        // The pool may give no clip. The object then goes without an overlay, and show() skips the
        // counter, until its subtype changes again.
        if (sprite_ != nullptr) {
            sprite_->gotoAndPlay(clip->fromStart ? 1 : 1 + kit_.draw(sprite_->totalFrames() - 1),
                                 PlayMode::Repeat);
        }
    } else if (subType_ != Plain) {
        node_ = &kit_.ui.images.gemImage(
            layer_, fmt::format("{}{}", assets::OVER_PREFIX, static_cast<int>(subType_)));
    }
}

void GemOverlay::showCounter() {
    // The old digits and alarm go first, or each new count would be drawn over the last.
    kit_.pool.releaseExtras(*sprite_);
    if (*counter_ < rules::Bombs::URGENT_BELOW) {
        if (AnimSprite* alarm = kit_.pool.take(*sprite_, BOMB_ALARM.name, BOMB_ALARM.fps)) {
            alarm->gotoAndPlay(1, PlayMode::Repeat);
            sprite_->extraAnim = *alarm;
        }
    }
    // A counter below zero reads 0, as a minus sign would be taken for the name of a digit's
    // picture.
    addDigits(std::to_string(std::max(*counter_, 0)));
}

void GemOverlay::addDigits(const std::string& digits) {
    const DialLayout& dial = digits.size() == 1 ? ONE_DIGIT : MORE_DIGITS;
    double width = 0;
    for (const char digit : digits) {
        Image& image = kit_.pool.hangImage(*sprite_, std::string(assets::UI_FONTIMAGE0_PREFIX) + digit);
        image.setScale(dial.scale);
        image.setPosition(width, dial.top.y);
        width += image.width() - dial.overlap;
    }
    // The digits were laid out from 0 and now shift left by half their width. That width leaves
    // out the last digit's overlap too, so a longer number is centred half an overlap past top.x:
    // 30.5 + 4 = 34.5, the same middle as for one digit.
    for (const Handle<Image>& image : sprite_->extraObjects) {
        image->setX(image->x() + dial.top.x - width / 2);
    }
}

} // namespace lumora
