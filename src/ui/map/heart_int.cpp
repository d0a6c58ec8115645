/*
 * Keeps a button with the number of lives up to date, along with a clock or a text for full lives.
 * Once a second it copies both out of `Lives`, so what it shows can lag by about that long. A tap
 * does not ask `Lives` again: the count last copied decides which event goes out.
 */
#include "ui/map/heart_int.hpp"

#include "core/record/lives.hpp"
#include "core/text/local.hpp"
#include "core/text/string_ids.hpp"
#include "platform/scheduler.hpp"
#include "ui/map/map_widget_events.hpp"

#include <fmt/core.h>

namespace lumora {
namespace {

constexpr double Y = 150;
constexpr TextStyle COUNT_STYLE{.size = 104};
/// A heart's weight lies above its middle.
constexpr double COUNT_LIFT = 8;
constexpr double BEAT_SCALE = 1.1;
constexpr double BEAT_SECONDS = 1;

} // namespace

// Parts are cut down, not rounded: 3,725,999 ms gives "01:02:05", and 999 ms gives "00:00".
std::string clockReading(Millis span) {
    const Millis hours = span % MS_PER_DAY / MS_PER_HOUR;
    const std::string rest =
        fmt::format("{:02}:{:02}", span % MS_PER_HOUR / MS_PER_MINUTE, span % MS_PER_MINUTE / MS_PER_SECOND);
    return hours > 0 ? fmt::format("{:02}:{}", hours, rest) : rest;
}

HeartInt::HeartInt(const UiKit& kit, Lives& lives)
    : CounterWidget(
          kit, {"lives", assets::MAP_WIDGET_BACKRED, assets::MAP_WIDGET_HEART, assets::UI_COLOR_REDDARK, Y}),
      local_(kit.local),
      lives_(lives) {
    // The caption starts empty but must exist before `setStateHeart` runs, which writes through
    // the pointer from `caption()`.
    button().addCaption(kit.images.font(), "", COUNT_STYLE).setY(-COUNT_LIFT);
    button().tween(BEAT_SECONDS, ease::inElastic).scale(BEAT_SCALE).forever();
    kit.onClick(button(), [this] {
        if (heart_ > 0) {
            dispatch(HeartIntAskHeart{});
        } else {
            dispatch(HeartIntBuyHeart{});
        }
    });
    kit.scheduler.every(lifetime(), MS_PER_SECOND, [this] { setStateHeart(); });
    setStateHeart();
}

void HeartInt::setStateHeart() {
    const LivesState state = lives_.state();
    heart_ = state.heart;
    button().caption()->setText(std::to_string(heart_));
    setReading(state.time > 0 ? clockReading(state.time) : local_.text(strings::HEART_FULL));
}

} // namespace lumora
