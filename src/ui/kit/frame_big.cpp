/*
 * Builds an ornamental frame from one nine-slice panel and two side pictures. The constructor only
 * creates the children; setSize then places all three from the box's width and height, so building
 * and later resizing share one path.
 */
#include "ui/kit/frame_big.hpp"

namespace lumora {
namespace {

constexpr Point REACH_TOP_LEFT{4, 0};
constexpr Point REACH_BOTTOM_RIGHT{8, 12};
constexpr double SIDE_PIVOT_X = 40;

Image& addSide(const UiKit& kit, Node& parent, bool shown) {
    Image& side = kit.picture(parent, assets::DIALOG_MISSION_SIDE);
    side.setPivot(SIDE_PIVOT_X, side.pivot().y);
    side.setAttached(shown);
    return side;
}

} // namespace

FrameBig::FrameBig(const UiKit& kit, Size size, bool useSide)
    : frame_(kit.panel(*this, assets::DIALOG_MISSION, assets::DIALOG_MISSION_RECT, {})),
      leftSide_(addSide(kit, *this, useSide)),
      rightSide_(addSide(kit, *this, useSide)) {
    setTouchable(false);
    // Both sides use the same picture, so the right one is mirrored here. Its pivot sits at the
    // box's right edge.
    rightSide_.setScaleX(-1);
    setSize(size.width, size.height);
}

void FrameBig::setSize(double width, double height) {
    size_ = {width, height};
    const Rect area = framing({0, 0, width, height}, REACH_TOP_LEFT, REACH_BOTTOM_RIGHT);
    frame_.setPosition(area.topLeft());
    frame_.setSize(area.width, area.height);
    leftSide_.setPosition(0, height / 2);
    rightSide_.setPosition(width, height / 2);
}

} // namespace lumora
