/*
 * Shows one avatar at a time from a row of them, and lets two arrows slide the row. `shown_` is
 * the state that counts: the arrows change it, and both the row's position and the arrows'
 * enabling follow from it.
 */
#include "dialogs/friends/avatar_carousel.hpp"

#include "dialogs/parts/dialog_buttons.hpp"
#include "services/avatars/avatar_manager.hpp"

namespace lumora {
namespace {

constexpr double AVATAR_SCALE = 3;
// The scaled width plus a gap of 20: an avatar size of 50 would give 170.
constexpr double STEP = AvatarManager::AVATAR_SIZE * AVATAR_SCALE + 20;
constexpr Rect WINDOW = centredOn({}, {STEP, STEP});
constexpr Point ARROW{155, 4};
constexpr double SLIDE_SECONDS = 0.125;

} // namespace

AvatarCarousel::AvatarCarousel(const UiKit& kit, AvatarManager& avatars, int shown)
    : shown_(shown),
      strip_(add().add()),
      previous_(addArrow(kit, "previous", -1)),
      next_(addArrow(kit, "next", 1)) {
    // The outer node keeps the window still while the inner one slides behind it.
    strip_.parent()->setClip(WINDOW);
    for (int index = 0; index < AvatarManager::getAvatarsCount(); ++index) {
        Image& face = strip_.adopt(avatars.getImage(std::to_string(index)));
        face.setScale(AVATAR_SCALE);
        face.setX(index * STEP);
    }
    strip_.setX(-shown_ * STEP);
    enableArrows();
}

Button& AvatarCarousel::addArrow(const UiKit& kit, std::string_view name, int step) {
    Button& arrow = addIconButton(kit, *this, name,
                                  {.icon = assets::DIALOG_ARROW_ICON,
                                   .tint = assets::UI_COLOR_DIALOG_NO,
                                   .scale = 0.4,
                                   .mirrored = step < 0});
    // A step of -1 mirrors the position to the left side.
    arrow.setPosition(ARROW.x * step, ARROW.y);
    kit.onClick(arrow, [this, step] {
        shown_ += step;
        enableArrows();
        // Ends a slide still under way. The new target comes from `shown_`, not from the current
        // position, so quick taps still land on a whole avatar.
        strip_.stopTweens();
        strip_.tween(SLIDE_SECONDS).x(-shown_ * STEP);
    });
    return arrow;
}

void AvatarCarousel::enableArrows() {
    // Disabling the arrows at both ends is what keeps `shown_` within the row.
    previous_.setEnabled(shown_ > 0);
    next_.setEnabled(shown_ < AvatarManager::getAvatarsCount() - 1);
}

} // namespace lumora
