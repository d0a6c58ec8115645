/*
 * Builds a card from a task once, in its constructor: frame, progress bar with counter, reward
 * picture and description. Nothing here updates a card afterwards, so a changed task needs a new
 * one. `taskDescription` picks the wording by task id, and `bounceIn` is an optional entry that
 * the owner starts after placing the card.
 */
#include "dialogs/tasks/task_card.hpp"

#include "core/text/local.hpp"
#include "core/text/string_ids.hpp"
#include "resources/catalogue/sound_names.hpp"
#include "resources/sound/sound_manager.hpp"
#include "ui/kit/frame_big.hpp"
#include "ui/kit/product_view.hpp"

namespace lumora {
namespace {

/// Task types count the boosters on from the gem colours.
constexpr int FIRST_BOOSTER_TYPE = 7;

// From the card's middle.
constexpr Rect DESCRIPTION{-500, -112, 720, 146};
constexpr TextStyle DESCRIPTION_STYLE{
    .size = 60, .colour = assets::UI_COLOR_TEXT_INK, .lineSpacing = -12, .balance = true};
constexpr Point REWARD{385, -4};
constexpr double REWARD_SCALE = 0.46;
constexpr Rect COUNTER{-510, 34, 190, 70};
constexpr Rect TRACK{-312, 43, 560, 56};
constexpr double TRACK_SCALE = 0.32;
constexpr Point FILL_INSET{6, 4};
constexpr Size EMPTY_FILL{70, 42};

constexpr double ENTRY_SCALE = 1.5;
constexpr double BOUNCE_SECONDS = 1;
constexpr double FADE_SECONDS = 0.2;

} // namespace

std::string taskDescription(const Local& local, const DayTask& task) {
    // The id selects the main text; for gems and boosters, a prefix chosen by `task.type` goes in
    // front of it.
    const std::string id = strings::id(strings::DAYTASKS_INFO, task.id);
    switch (task.id) {
    case TASK_WIN_NEWLEVELS:
    case TASK_LOGIN_FB: return local.text(id);
    case TASK_DESTROY_COLORGEMS:
        return local.text(strings::id(strings::DAYTASKS_COLOR_PREF, task.type)) + local.text(id);
    case TASK_COLLECT_BOOST:
        // Booster prefixes are numbered from 0, so type 7 takes prefix 0 and type 9 takes prefix
        // 2.
        return local.text(strings::id(strings::DAYTASKS_BOOST_PREF, task.type - FIRST_BOOSTER_TYPE)) +
               local.text(id);
    case TASK_WIN_WITHCONDITION:
        return local.text(id, std::to_string(task.countFull),
                          local.textPlural(strings::DIALOG_DAYTASKS_PLURAL, task.countFull));
    default: return {};
    }
}

TaskCard::TaskCard(const UiKit& kit, const DayTask& task) : kit_(kit) {
    add<FrameBig>(kit, SIZE, false).setPosition(centredOn({}, SIZE).topLeft());
    addProgress(task);
    auto& reward = add<ProductView>(kit, assets::boosterIcon(task.bonus), "?");
    reward.setPosition(REWARD);
    reward.setScale(REWARD_SCALE);
    kit.label(*this, taskDescription(kit.local, task), DESCRIPTION, DESCRIPTION_STYLE);
}

void TaskCard::bounceIn(double delaySeconds) {
    // The card is made large and invisible at once, so that it stays unseen until its delay has
    // passed.
    setScale(ENTRY_SCALE);
    setAlpha(0);
    tween(FADE_SECONDS, ease::in).alpha(1).delay(delaySeconds);
    // The sound hangs on the tween's start, since this method returns before the delay is over.
    tween(BOUNCE_SECONDS, ease::outBounce).scale(1).delay(delaySeconds).onStart([this] {
        kit_.sounds.soundPlay(assets::SOUND_DAILYTASK_ADD);
    });
}

void TaskCard::addProgress(const DayTask& task) {
    // These two are done in one go; their `countFull` is a condition.
    const bool single = task.id == TASK_WIN_WITHCONDITION || task.id == TASK_LOGIN_FB;
    const int done = single ? 0 : task.count;
    // Single-step tasks therefore read "0 / 1", whatever their `count` and `countFull` hold.
    const int target = single ? 1 : task.countFull;
    // A target of zero gives an empty share instead of a division by zero. A count of 7 out of 5
    // is clamped to a full bar, though the counter still reads "7 / 5".
    const double share = target > 0 ? std::clamp(static_cast<double>(done) / target, 0.0, 1.0) : 0;

    // Built at 1750 by 175 and then scaled by 0.32 to 560 by 56, which shrinks the panel's borders
    // along with it.
    NineSlice& track = kit_.panel(*this, assets::DIALOG_PRODUCTS_AMOUNT, assets::DIALOG_PRODUCTS_AMOUNTRECT,
                                  {TRACK.x, TRACK.y, TRACK.width / TRACK_SCALE, TRACK.height / TRACK_SCALE});
    track.setScale(TRACK_SCALE);
    // The length that progress can add to the shortest fill: 560 - 12 - 70 = 478. Half done gives
    // a fill of 70 + 239 = 309.
    const double reach = TRACK.width - 2 * FILL_INSET.x - EMPTY_FILL.width;
    NineSlice& fill =
        kit_.panel(*this, assets::DIALOGS_DAYTASK_PROGRESS, assets::DIALOGS_DAYTASK_PROGRESS_RECT,
                   {TRACK.x + FILL_INSET.x, TRACK.y + FILL_INSET.y, EMPTY_FILL.width + reach * share,
                    EMPTY_FILL.height});
    // Its shortest length is only the rounded end of a fill: with nothing done, the track reads as empty.
    fill.setName("fill");
    fill.setVisible(done > 0);
    kit_.label(*this, std::to_string(done) + " / " + std::to_string(target), COUNTER,
               {.size = 55, .colour = assets::UI_COLOR_MAGENTADARK, .wrap = false});
}

} // namespace lumora
