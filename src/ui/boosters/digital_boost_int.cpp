/*
 * Draws one of three badge faces over a common back, chosen once from the text it is given.
 */
#include "ui/boosters/digital_boost_int.hpp"

namespace lumora {
namespace {

constexpr Point COUNT_CENTRE{-2.5, -8.5};
constexpr double DIGIT_SCALE = 0.5;
constexpr Point CROSS_CENTRE{-1.5, -4.5};
constexpr double CROSS_SCALE = 0.8;
constexpr double CROSS_BACK_SCALE = 1.2;

} // namespace

DigitalBoostInt::DigitalBoostInt(const UiKit& kit, std::string_view value, bool useZero) {
    setTouchable(false);
    kit.picture(*this, assets::BOOSTERS_BACK_COUNT, {}, value.empty() ? CROSS_BACK_SCALE : 1);
    if (value.empty()) {
        kit.picture(*this, assets::DIALOG_CLOSE_ICON, CROSS_CENTRE, CROSS_SCALE)
            .setTint(assets::UI_COLOR_REDMAGENTALIGHT);
    } else if (useZero || value.front() != '0') {
        kit.glyphRow(*this, value, DIGIT_SCALE).setPosition(COUNT_CENTRE);
    } else {
        kit.picture(*this, assets::BOOSTERS_PLUS, COUNT_CENTRE);
    }
}

} // namespace lumora
