/*
 * Draws one level's button from a LevelState, over three layers: the button with its stars, the
 * shadow and the number. The constructor places the pieces once; setState() then sets their looks
 * and whether the button can be tapped, and ends with layOutStars(), which reads the state just
 * stored. A tap reports the level held at that moment.
 */
#include "flow/map/map_button.hpp"

#include "flow/map/map_events.hpp"
#include "resources/catalogue/texture_names.hpp"
#include "ui/ui_kit.hpp"

#include <algorithm>

namespace lumora {
namespace {

constexpr double SCALE = 0.8;
constexpr Rgb UNDEFINED_TINT = 0xFF6060;
constexpr double CLOSED_ALPHA = 0.35;
/// A closed button that faded instead would be lost in the scenery.
constexpr double CLOSED_BRIGHTNESS = 0.7;

constexpr Point SHADOW_OFFSET{0, 65};
// The shadow is no child of the button, so the button's scale is multiplied in here: 0.8 * 8.3 =
// 6.64.
constexpr double SHADOW_SCALE = SCALE * 8.3;
constexpr double SHADOW_ALPHA = 0.5;

constexpr Point DIGITS_OFFSET{-3, -43};
constexpr Size DIGITS_BOX{350, 150};
constexpr double DIGITS_SIZE = 80;

constexpr double STAR_SCALE = 0.9;
/// From the pivot: one star, a pair, and an arc of three.
constexpr std::array<std::array<Point, 3>, 3> STAR_PLACES{{
    {{{-6, -160}}},
    {{{-44, -160}, {44, -160}}},
    {{{-6, -160}, {-86, -140}, {74, -140}}},
}};

} // namespace

MapButton::MapButton(const UiKit& kit, Point position, Node& shadows, Node& numbers)
    : Button(kit.images.uiTexture(assets::MAP_BUTTON_LEVEL_SIMPLE)),
      shadow_(kit.picture(shadows, assets::MAP_BUTTON_LEVEL_SHADOW, position + SHADOW_OFFSET, SHADOW_SCALE)),
      digits_(
          kit.label(numbers, {}, centredOn(position + DIGITS_OFFSET, DIGITS_BOX), {.size = DIGITS_SIZE})) {
    setPivot(PIVOT);
    setPosition(position);
    setScale(SCALE);
    // setState() darkens a closed button itself, so being disabled must not fade it as well.
    setDisabledAlpha(1);
    for (Image*& star : stars_) {
        star = &kit.picture(*this, assets::MAP_BUTTON_LEVEL_STAR, {}, STAR_SCALE);
    }
    kit.onClick(*this, [this] { dispatch(MapSelectLevel{state_.level}); });
}

void MapButton::setState(const LevelState& state) {
    state_ = state;
    const std::string number = std::to_string(state.level.value());
    setName("level" + number);
    setEnabled(state.open);
    setTouchable(state.open);
    setBrightness(state.open ? 1 : CLOSED_BRIGHTNESS);
    setTint(state.defined ? WHITE : UNDEFINED_TINT);
    shadow_.setAlpha(state.open ? SHADOW_ALPHA : CLOSED_ALPHA);
    digits_.setAlpha(state.open ? 1 : CLOSED_ALPHA);
    digits_.setText(number);
    layOutStars();
}

void MapButton::layOutStars() {
    const auto count = static_cast<std::size_t>(std::clamp<int>(state_.stars, 0, STAR_PLACES.size()));
    for (std::size_t star = 0; star < stars_.size(); ++star) {
        stars_[star]->setAttached(star < count);
        // Also keeps count - 1 from wrapping round when there are no stars.
        if (star < count) {
            // STAR_PLACES counts from the pivot, but a star's position from the button's own
            // origin: the first of two lands at 87 - 44 = 43, 116 - 160 = -44.
            stars_[star]->setPosition(PIVOT + STAR_PLACES[count - 1][star]);
        }
    }
}

} // namespace lumora
