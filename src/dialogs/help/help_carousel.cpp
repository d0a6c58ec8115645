/*
 * Slides a strip of help pages behind a fixed window and plays the page that comes to rest. A turn
 * stops the pages, makes the new one if needed and moves the strip; settle() then hides the others
 * and starts the animation. Pages once made stay in pages_ for later turns.
 */
#include "dialogs/help/help_carousel.hpp"

#include "dialogs/parts/dialog_page.hpp"
#include "resources/animation/anim_manager.hpp"

namespace lumora {
namespace {

constexpr double PAGE_STEP = DialogPage::DIALOG_CROPWIDTH;
constexpr Rect WINDOW = centredOn({}, {1228, 940});
constexpr double ARROW_X = 545;
constexpr double DISABLED_ALPHA = 0.15;
constexpr double FADE_SECONDS = 0.5;
constexpr double SLIDE_SECONDS = 0.5;

} // namespace

HelpCarousel::HelpCarousel(const UiKit& kit)
    : kit_(kit), strip_(add().add()), previous_(addArrow("previous", -1)), next_(addArrow("next", 1)) {
    // The parent stays put while the strip moves, so the window is cut there; on the strip it
    // would slide along.
    strip_.parent()->setClip(WINDOW);
    buildCurrentPage();
    enableArrows();
    setAlpha(0);
    tween(FADE_SECONDS).alpha(1).onComplete([this] {
        // If an arrow was used during the fade, the slide settles at its own end. Settling now
        // would hide the page that is still sliding out.
        if (!strip_.tweening()) {
            settle();
        }
    });
}

Button& HelpCarousel::addArrow(std::string_view name, int step) {
    Button& arrow = addIconButton(kit_, *this, name,
                                  {.icon = assets::DIALOG_ARROW_ICON,
                                   .tint = assets::UI_COLOR_GREEN,
                                   .iconTint = assets::UI_COLOR_GREENLIGHT,
                                   .mirrored = step < 0});
    arrow.setX(ARROW_X * step);
    arrow.setDisabledAlpha(DISABLED_ALPHA);
    kit_.onClick(arrow, [this, step] { turn(step); });
    return arrow;
}

void HelpCarousel::turn(int step) {
    for (int index = 0; index < HELP_FRAME; ++index) {
        if (pages_[index]) {
            // current_ is still the page being left: going from 3 to 4 shows 2, 3 and 4 where they
            // exist, since settle() had hidden the neighbours.
            pages_[index]->setVisible(std::abs(index - current_) <= 1);
            pages_[index]->gotoAndStop(1);
        }
    }
    current_ += step;
    buildCurrentPage();
    enableArrows();
    strip_.stopTweens();
    // The target is absolute, so a turn in the middle of a slide adds no drift: page 3 rests at -3
    // * PAGE_STEP.
    strip_.tween(SLIDE_SECONDS, ease::outBack).x(-current_ * PAGE_STEP).onComplete([this] { settle(); });
}

void HelpCarousel::buildCurrentPage() {
    if (pages_[current_]) {
        return;
    }
    const std::string clip = "AnimHelp" + std::to_string(current_);
    // Without an animation the slot stays empty, which the loops check for, and the next visit
    // tries again.
    if (AnimSprite* page = kit_.anims.createAnimation(strip_, clip, 0, false)) {
        page->setX(current_ * PAGE_STEP);
        pages_[current_] = *page;
        // The page keeps its frames, and they go with it: they are many, and seldom wanted.
        kit_.anims.disposeAnimation(clip);
    }
}

void HelpCarousel::settle() {
    for (int index = 0; index < HELP_FRAME; ++index) {
        if (pages_[index]) {
            pages_[index]->setVisible(index == current_);
        }
    }
    if (pages_[current_]) {
        pages_[current_]->gotoAndPlay(1, PlayMode::Repeat);
    }
}

void HelpCarousel::enableArrows() {
    // turn() does not check its step, so closing the arrows at both ends is what keeps current_
    // within 0 to 14.
    previous_.setEnabled(current_ > 0);
    next_.setEnabled(current_ < HELP_FRAME - 1);
}

} // namespace lumora
