/*
 * Draws a tinted plate centred on the origin with a one-line label over it. The two plates differ
 * only in picture and slice rectangle.
 */
#include "ui/kit/product_icon_line.hpp"

namespace lumora {
namespace {

constexpr double HEIGHT = 100;
constexpr double TEXT_MARGIN = 80;
constexpr Point TEXT_CENTRE{0, -4};
constexpr TextStyle STYLE{.size = 70, .colour = assets::UI_COLOR_TEXT_WHITE, .wrap = false};

} // namespace

ProductIconLine::ProductIconLine(const UiKit& kit, std::string_view text, Rgb colour, double width,
                                 Plate plate) {
    setTouchable(false);
    const Rect area = framing(centredOn({}, {width, HEIGHT}), assets::DIALOG_PRODUCTLINE_DISPTL,
                              assets::DIALOG_PRODUCTLINE_DISPBR);
    const bool sash = plate == Plate::Sash;
    kit.panel(*this, sash ? assets::DIALOG_STORE_SASH : assets::DIALOG_PRODUCTLINE_BACK,
              sash ? assets::DIALOG_STORE_SASHRECT : assets::DIALOG_PRODUCTLINE_BACKRECT, area)
        .setTint(colour);
    // The tint went to the plate alone, so the label keeps its own colour. The default width of
    // 310 leaves 150 for the text.
    field_ = kit.label(*this, text, centredOn(TEXT_CENTRE, {width - 2 * TEXT_MARGIN, HEIGHT}), STYLE);
}

} // namespace lumora
