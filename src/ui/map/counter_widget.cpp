/*
 * Builds a plate with a right-aligned reading and a button, and places the whole below the top of
 * the screen.
 */
#include "ui/map/counter_widget.hpp"

namespace lumora {
namespace {

constexpr double LEFT = 200;
constexpr Rect PLATE{-70, -70, 300, 146};
constexpr Rect READING{36, -50, 156, 100};
constexpr Point BUTTON{-60, 0};
/// From the button's corner across the whole plate.
constexpr Rect TOUCH_AREA{0, 0, 400, 200};
constexpr double TEXT_SIZE = 68;

} // namespace

CounterWidget::CounterWidget(const UiKit& kit, const Look& look)
    : reading_(
          kit.label(*this, "", READING,
                    {.size = TEXT_SIZE, .colour = look.textColour, .hAlign = HAlign::Right, .wrap = false})),
      button_(kit.pictureButton(*this, look.name, look.button)) {
    // The reading and the button already exist as children by now, so the plate has to be sent
    // behind them.
    kit.panel(*this, look.plate, assets::MAP_WIDGET_BACKRECT, PLATE).sendToBack();
    button_.setPosition(BUTTON);
    // The area belongs to the button, so a tap on the reading counts as a click too.
    addTouchArea(button_, TOUCH_AREA);
    setPosition(LEFT, kit.viewport.totalTop + look.y);
}

} // namespace lumora
