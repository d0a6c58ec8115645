/*
 * Builds a line of text on a rimmed plate and animates the opacity of both on every frame. The
 * plate is fitted to the measured words, so the text has to exist first, yet its node is added
 * before the text to lie beneath it. One growing amplitude, continueAmp_, times both the delay and
 * the fade-in.
 */
#include "flow/tutorial/continue_prompt.hpp"

#include "core/text/local.hpp"
#include "core/text/string_ids.hpp"
#include "display/nine_slice.hpp"
#include "display/plain_shapes.hpp"
#include "ui/time_controller.hpp"
#include "ui/ui_kit.hpp"

#include <algorithm>
#include <cmath>

namespace lumora {
namespace {

constexpr Size BOX{1500, 200};
constexpr double GROWTH_PER_MS = 0.001;
constexpr double RADIANS_PER_MS = 0.0025;
constexpr double MEAN_ALPHA = 0.5;
constexpr double ALPHA_SWING = 0.3;

constexpr Point PLATE_MARGIN{70, 18};
constexpr double PLATE_RADIUS = 56;
/// Darker than the lesson's dimming, and more nearly opaque, so that the plate stands out from it.
constexpr Rgb PLATE_COLOUR = 0x16042A;
constexpr double PLATE_ALPHA = 0.9;
/// A thin gold rim, as the bars around the board have, marks the plate's edge over a dark board as well.
constexpr double RIM = 8;
constexpr Rgb RIM_COLOUR = 0xE6B352;

} // namespace

ContinuePrompt::ContinuePrompt(const UiKit& kit, const TimeController& time)
    : Node("ContinuePrompt"),
      plate_(add()),
      text_(add<TextField>(kit.images.font(), BOX, kit.local.text(strings::TUTORIAL_TOUCH_TO_CONTINUE),
                           TextStyle{.size = assets::TUTORIAL_TEXTTOUCH_SIZE,
                                     .colour = assets::TUTORIAL_TEXTTOUCH_COLOR,
                                     .wrap = false})) {
    setTouchable(false);
    // Moves the box back by half its size, which puts its middle on the prompt's own position.
    text_.setPosition(-BOX.width / 2, -BOX.height / 2);
    text_.setAlpha(0);
    const Rect words = text_.textBounds();
    // Sized by the words and not by the box, so the plate fits a text of another length. Words of
    // 600 by 100 get a plate of 740 by 136.
    const Size plateSize{words.width + 2 * PLATE_MARGIN.x, words.height + 2 * PLATE_MARGIN.y};
    const Point plateCorner = text_.position() + words.topLeft() - PLATE_MARGIN;
    // The rim is a larger shape laid under the plate, which covers all but an edge 8 wide. Its
    // radius grows by the same 8, so the two curves run parallel.
    const StretchableShape rimShape = roundedShape(PLATE_RADIUS + RIM, RIM / 2);
    auto& rim = plate_.add<NineSlice>(rimShape.texture, rimShape.centre, plateSize.width + 2 * RIM,
                                      plateSize.height + 2 * RIM);
    rim.setPosition(plateCorner - Point{RIM, RIM});
    rim.setTint(RIM_COLOUR);
    const StretchableShape shape = roundedShape(PLATE_RADIUS, RIM / 2);
    auto& plate = plate_.add<NineSlice>(shape.texture, shape.centre, plateSize.width, plateSize.height);
    plate.setPosition(plateCorner);
    plate.setTint(PLATE_COLOUR);
    plate_.setAlpha(0);
    // The time controller is captured by reference and so must outlive the prompt.
    on<EnterFrame>([this, &time] { pulse(time); });
}

void ContinuePrompt::pulse(const TimeController& time) {
    // Growing by 0.001 per millisecond from -1, it reaches 0 after one second and its limit of 1
    // after two.
    continueAmp_ = std::min(1.0, continueAmp_ + GROWTH_PER_MS * time.deltaTimeIndependent());
    // At full amplitude the opacity swings between 0.2 and 0.8, about once in 2.5 seconds. During
    // the first second the product is negative and is held at 0.
    text_.setAlpha(std::max(
        0.0, continueAmp_ * (MEAN_ALPHA + ALPHA_SWING * std::sin(RADIANS_PER_MS * time.timeIndependent()))));
    plate_.setAlpha(PLATE_ALPHA * std::clamp(continueAmp_, 0.0, 1.0));
}

} // namespace lumora
