/*
 * Builds the badge from a tinted disc, a gloss over it and a row of glyphs that is rebuilt for
 * each new value. Touches are turned off on the badge, so it does not take them from the button it
 * marks.
 */
#include "ui/map/red_sign_int.hpp"

namespace lumora {
namespace {

constexpr double REST_SCALE = 0.45;
constexpr double ANIM_SCALE = 0.05;
constexpr double PULSE_SECONDS = 0.3;
constexpr double DIGIT_SCALE = 1.4;
constexpr double MARK_SCALE = 1.8;
constexpr Point GLYPHS_CENTRE{-2, -14};

} // namespace

RedSignInt::RedSignInt(const UiKit& kit, std::string_view value)
    : kit_(kit), back_(kit.picture(*this, assets::OPTIONS_BUTTON_BACK)) {
    kit.picture(*this, assets::BUTTON_CIRCLE_GLOSS);
    setTouchable(false);
    setPosition(assets::UI_REDSIGN_DISPX, assets::UI_REDSIGN_DISPY);
    setColor(COLOR_RED);
    setValue(value);
    setScale(REST_SCALE);
    setAnimation(true);
}

void RedSignInt::setValue(std::string_view value) {
    value_ = value;
    glyphs_.remove();
    // This scale multiplies the badge's own: at rest digits appear at 1.4 * 0.45 = 0.63 and "!" at
    // 0.81.
    glyphs_ = kit_.glyphRow(*this, value, value == "!" ? MARK_SCALE : DIGIT_SCALE);
    glyphs_->setPosition(GLYPHS_CENTRE);
}

void RedSignInt::setAnimation(bool pulsing) {
    // Any earlier pulse stops first, so repeated calls leave one tween at most, swinging between
    // 0.45 and 0.5.
    stopTweens();
    if (pulsing) {
        setScale(REST_SCALE);
        tween(PULSE_SECONDS, ease::inOut).scale(REST_SCALE + ANIM_SCALE).forever().reverse();
    }
}

} // namespace lumora
