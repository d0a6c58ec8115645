#include "ui/overlays/day_tasks_progress_info.hpp"

#include "core/text/local.hpp"
#include "core/text/string_ids.hpp"
#include "ui/kit/frame_big.hpp"

#include <fmt/core.h>

namespace lumora {
namespace {

constexpr Size TOAST{1160, 200};
constexpr double FIRST_Y = -150;
constexpr double PITCH = 205;
constexpr Point ICON{135, 100};
constexpr double ICON_SCALE = 0.58;
constexpr Rect TEXT{225, 50, 650, 100};
constexpr Rect PROGRESS{895, 50, 200, 100};
constexpr TextStyle STYLE{.size = 66, .colour = assets::UI_COLOR_TEXT_BROWNMID, .wrap = false};

// In seconds.
constexpr double FIRST_ENTRY = 0.3;
constexpr double ENTRY_GAP = 0.5;
constexpr double GROW_TIME = 1;
/// The toast comes in this time, the other way round: first the bare plate, then its words on it.
constexpr double FADE_IN_TIME = 0.2;
constexpr double PLATE_FADE_IN_TIME = 0.1;
constexpr double FIRST_EXIT = 1.6;
constexpr double EXIT_GAP = 1;
/// The toast fades in this time: first its words and its icon, on a plate that stays opaque, then the bare
/// plate. So its text never runs into what lies beneath, such as a dialog's.
constexpr double FADE_OUT_TIME = 1;
constexpr double WORDS_FADE_TIME = 0.6;
constexpr double ENTRY_SCALE = 0.5;

} // namespace

DayTasksProgressInfo::DayTasksProgressInfo(const UiKit& kit) : Node("DayTasksProgressInfo"), kit_(kit) {
    setTouchable(false);
}

void DayTasksProgressInfo::show(std::span<const DayTask> tasks) {
    hide();
    // The window may have changed its shape since the last time.
    setPosition(DESIGN_CENTRE.x, kit_.viewport.totalBottom);
    bringToFront();
    for (int place = 0; const DayTask& task : tasks) {
        Node& toast = addToast(task);
        toast.setY(FIRST_Y - PITCH * place);
        toast.setScale(ENTRY_SCALE);
        toast.setAlpha(0);
        const double entry = FIRST_ENTRY + ENTRY_GAP * place;
        toast.tween(GROW_TIME, ease::outBounce).scale(1).delay(entry);
        toast.tween(PLATE_FADE_IN_TIME, ease::in).alpha(1).delay(entry);
        Node& words = *toast.child("words");
        words.setAlpha(0);
        words.tween(FADE_IN_TIME - PLATE_FADE_IN_TIME, ease::in).alpha(1).delay(entry + PLATE_FADE_IN_TIME);
        const double exit = FIRST_EXIT + EXIT_GAP * place;
        words.tween(WORDS_FADE_TIME, ease::in).alpha(0).delay(exit);
        toast.tween(FADE_OUT_TIME - WORDS_FADE_TIME, ease::in)
            .alpha(0)
            .delay(exit + WORDS_FADE_TIME)
            .onComplete([&toast] { toast.remove(); });
        ++place;
    }
}

Node& DayTasksProgressInfo::addToast(const DayTask& task) {
    // The plate is opaque: over a dialog, only the toast's own words show.
    auto& toast = add<FrameBig>(kit_, TOAST);
    toast.setPivot(TOAST.width / 2, TOAST.height / 2);
    Node& words = toast.add("words");
    kit_.picture(words, assets::DAYTASKS_INT_ICON, ICON, ICON_SCALE);
    kit_.label(words, kit_.local.text(strings::id(strings::DAYTASKS_PROGRESS_PREF, task.id)), TEXT, STYLE);
    kit_.label(words, fmt::format("{} / {}", task.count, task.countFull), PROGRESS, STYLE);
    return toast;
}

} // namespace lumora
