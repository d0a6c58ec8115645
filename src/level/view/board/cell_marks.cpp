/*
 * Shows two marks that are driven differently: the selector is set from the play's selected cell
 * in every update, while the stop sign is started by refuse() and then runs on its tween.
 */
#include "level/view/board/cell_marks.hpp"

namespace lumora {
namespace {

constexpr double SELECTOR_SCALE = 1.1;
constexpr double SELECTOR_PULSE = 0.1;
/// Radians in a millisecond.
constexpr double SELECTOR_PACE = 0.01;
constexpr double STOP_SECONDS = 1.2;

} // namespace

CellMarks::CellMarks(const PlayViewKit& kit)
    : play_(kit.play),
      selector_(kit.ui.images.gemImage(*this, assets::FIELD_SELECTOR)),
      stop_(kit.ui.images.gemImage(*this, assets::FIELD_STOP)) {
    selector_.setName("selector");
    selector_.setBlend(Blend::Add);
    stop_.setName("stop");
    stop_.setAlpha(0);
}

void CellMarks::update(FrameTime time) {
    const std::optional<rules::Cell> selected = play_.selected();
    selector_.setVisible(selected.has_value());
    if (selected) {
        selector_.setPosition(centreOf(*selected));
        // The scale swings between 1.0 and 1.2, one pulse taking about 628 milliseconds.
        selector_.setScale(SELECTOR_SCALE + SELECTOR_PULSE * std::sin(time.now * SELECTOR_PACE));
    }
}

void CellMarks::refuse(rules::Cell cell) {
    // A tween left over from an earlier refusal would go on changing the alpha and scale that are
    // reset here.
    stop_.stopTweens();
    stop_.setPosition(centreOf(cell));
    stop_.setAlpha(1);
    stop_.setScale(1);
    stop_.tween(STOP_SECONDS, ease::inBack).alpha(0).scale(2);
}

} // namespace lumora
