/*
 * Stacks an icon, a badge and a cross on a button face, and switches between them as the booster
 * bar directs. The badge is a container whose content `showStock` and `showFree` replace, while
 * `setSelected` decides whether it or the cross is visible. Usability is separate from both.
 */
#include "ui/boosters/booster_button.hpp"

#include "core/text/local.hpp"
#include "core/text/string_ids.hpp"
#include "resources/animation/anim_manager.hpp"
#include "ui/boosters/digital_boost_int.hpp"
#include "ui/boosters/text_boost_int.hpp"

namespace lumora {
namespace {

constexpr Point CENTRE{130, 118};
constexpr double ICON_SCALE = 0.42;
constexpr Point COUNT_OFFSET{80, 80};
constexpr Point FREE_OFFSET{0, 46};
constexpr Point CROSS_OFFSET{80, -80};
/// A button that faded instead would let the scenery show through its icon.
constexpr double UNUSABLE_BRIGHTNESS = 0.5;

} // namespace

BoosterButton::BoosterButton(const UiKit& kit, ProductId booster)
    : Button(kit.images.uiTexture(assets::BOOSTER_BUTTON)),
      kit_(kit),
      booster_(booster),
      badge_(face().add()),
      cross_(face().add<DigitalBoostInt>(kit, "")) {
    setName("booster" + std::to_string(booster.value()));
    setPivot(CENTRE);
    setDisabledAlpha(1);
    // The badge and the cross exist before the icon does, so the icon is moved to the badge's
    // index to lie beneath them.
    kit.picture(face(), assets::boosterIcon(booster), CENTRE, ICON_SCALE).setIndex(badge_.index());
    // With these constants the cross is centred on (210, 38), and a count on (210, 198).
    cross_.setPosition(CENTRE + CROSS_OFFSET);
    setSelected(false);
    setUsable(true);
}

void BoosterButton::showStock(int stock) {
    badge_.removeChildren();
    // A negative stock is shown as 0, for which the badge draws a plus sign.
    badge_.add<DigitalBoostInt>(kit_, std::to_string(std::max(stock, 0))).setPosition(CENTRE + COUNT_OFFSET);
}

void BoosterButton::showFree() {
    badge_.removeChildren();
    badge_.add<TextBoostInt>(kit_, kit_.local.text(strings::TUTORIAL_FREE_BOOSTER))
        .setPosition(CENTRE + FREE_OFFSET);
}

void BoosterButton::setSelected(bool selected) {
    cross_.setVisible(selected);
    // The badge is hidden but keeps its content, so a count that changes meanwhile is right when
    // it reappears.
    badge_.setVisible(!selected);
}

void BoosterButton::setUsable(bool usable) {
    setEnabled(usable);
    setBrightness(usable ? 1 : UNUSABLE_BRIGHTNESS);
    if (usable) {
        constexpr double SWING = AnimManager::ANIMBUTTON_DELTAXSCALE;
        AnimManager::createButtonAnimation(*this, 1, SWING, SWING);
    } else {
        AnimManager::removeButtonAnimation(*this);
    }
}

} // namespace lumora
