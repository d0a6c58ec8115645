/*
 * Builds a fixed-width plate with a one-line label fitted inside its artwork's borders.
 */
#include "ui/boosters/text_boost_int.hpp"

namespace lumora {
namespace {

constexpr double WIDTH = 216;
constexpr double TEXT_MARGIN = 15;

} // namespace

TextBoostInt::TextBoostInt(const UiKit& kit, std::string_view value) {
    setTouchable(false);
    // Spans x from -108 to 108, which puts the origin at the middle of the top edge.
    const Rect plate{-WIDTH / 2, 0, WIDTH, kit.images.uiTexture(assets::BOOSTERS_BACK_FREE).height()};
    kit.panel(*this, assets::BOOSTERS_BACK_FREE, assets::BOOSTERS_BACK_FREE_RECT, plate);

    // Adds 15 at the left and right, and nothing above or below.
    const Point margin{TEXT_MARGIN, 0};
    const Rect inside = framing(plate, (assets::BOOSTERS_BACK_FREE_DISPTL + margin) * -1,
                                (assets::BOOSTERS_BACK_FREE_DISPBR + margin) * -1);
    kit.label(*this, value, inside, {.size = assets::UI_FONT_BUTTONSIZE, .wrap = false});
}

} // namespace lumora
