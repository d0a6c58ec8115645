#include "flow/tutorial/continue_prompt.hpp"

#include "core/text/local.hpp"
#include "core/text/string_ids.hpp"
#include "core/time_controller.hpp"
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

} // namespace

ContinuePrompt::ContinuePrompt(const UiKit& kit, const TimeController& time)
    : TextField(kit.images.font(), BOX, kit.local.text(strings::TUTORIAL_TOUCH_TO_CONTINUE),
                {.size = assets::TUTORIAL_TEXTTOUCH_SIZE, .colour = assets::TUTORIAL_TEXTTOUCH_COLOR}) {
    centrePivot();
    setAlpha(0);
    on<EnterFrame>([this, &time] { pulse(time); });
}

void ContinuePrompt::pulse(const TimeController& time) {
    continueAmp_ = std::min(1.0, continueAmp_ + GROWTH_PER_MS * time.deltaTimeIndependent());
    setAlpha(continueAmp_ * (MEAN_ALPHA + ALPHA_SWING * std::sin(RADIANS_PER_MS * time.timeIndependent())));
}

} // namespace lumora
