/*
 * Builds a panel, an optional sign and a text field, all chosen by the type. The type indexes the
 * asset tables directly, so the order of the enum must match theirs.
 */
#include "ui/kit/info_view.hpp"

#include "platform/arithmetic.hpp"

namespace lumora {
namespace {

constexpr double TEXT_SIZE = 80;
constexpr Point MARGIN{60, 40};

} // namespace

InfoView::InfoView(const UiKit& kit, std::string_view text, Size size, Type type) {
    setTouchable(false);
    const std::string back =
        std::string(assets::DIALOG_TEXTINFO_PREFIX).append(assets::DIALOG_TEXTINFO_COLORS[type]);
    kit.panel(*this, back, assets::DIALOG_TEXTINFO_RECT,
              framing({0, 0, size.width, size.height}, assets::DIALOG_TEXTINFO_DISPTL,
                      assets::DIALOG_TEXTINFO_DISPBR));

    // The text starts after the sign if there is one. A sign 100 wide moves left from 60 to 220,
    // and the text loses those 160 units of width.
    double left = MARGIN.x;
    if (const std::string_view name = assets::DIALOG_SIGNS[type]; !name.empty()) {
        Image& sign = kit.picture(*this, name, {MARGIN.x, nearest(size.height / 2)});
        sign.setPivot(0, sign.pivot().y);
        left += MARGIN.x + sign.width();
    }
    field_ =
        kit.label(*this, text, {left, MARGIN.y, size.width - left - MARGIN.x, size.height - 2 * MARGIN.y},
                  {.size = TEXT_SIZE, .colour = assets::UI_COLOR_INFO[type], .balance = true});
}

} // namespace lumora
