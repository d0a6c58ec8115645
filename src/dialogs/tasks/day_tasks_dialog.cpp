/*
 * Draws a fixed set of slot backgrounds and lays task cards over them on a layer of their own.
 * `cards_` records which slots are taken: `fillSlots` fills just the free ones, so it serves both
 * the first showing and the refill after a reset. Pressing a reset button empties its slot and
 * dispatches the slot's number; the listener's answer brings the new list back through
 * `dialogUdateAfterReset`.
 */
#include "dialogs/tasks/day_tasks_dialog.hpp"

#include "dialogs/parts/dialog_page.hpp"
#include "dialogs/tasks/task_card.hpp"

namespace lumora {
namespace {

constexpr Size FRAME{1300, 1495};
constexpr Rect INFO = DialogPage::across(-55, {1080, 250});
constexpr Size SLOT{1090, 264};
constexpr Size NO_TASKS{800, 200};
constexpr Point RESET_OFFSET{520, -108};
constexpr IconButtonLook RESET{
    .icon = assets::DIALOG_CLOSE_ICON, .tint = assets::UI_COLOR_DIALOG_NO, .scale = CLOSE_BUTTON.scale * 0.7};

constexpr double FIRST_ENTRY_DELAY = 0.3;
constexpr double ENTRY_STEP = 0.5;

constexpr double FIRST_SLOT_Y = 368;
constexpr double SLOT_STEP = 294;

// Slots 0, 1 and 2 are centred at y 368, 662 and 956.
constexpr Point slotCentre(int slot) {
    return {DialogPage::CENTRE_X, FIRST_SLOT_Y + SLOT_STEP * slot};
}

} // namespace

void DayTasksDialog::show(const std::vector<DayTask>& tasks, int passedDays) {
    DialogPage& page = newPage();
    page.addText(text(strings::DIALOG_DAYTASKS_INFO), INFO);
    for (int slot = 0; slot < MAX_TASKS; ++slot) {
        kit().panel(page, assets::DAYTASKS_BACK, assets::DAYTASKS_BACKRECT,
                    centredOn(slotCentre(slot), SLOT));
    }
    if (tasks.empty()) {
        kit()
            .label(page, text(strings::DIALOG_DAYTASKS_NOTASKS), centredOn(slotCentre(1), NO_TASKS),
                   {.size = 70, .colour = assets::UI_COLOR_CYANDARK})
            .setAlpha(0.75);
    }
    cardLayer_ = page.add();
    fillSlots(tasks);
    // Stops at the first slot without a card, since a reset button is added to the card itself.
    for (int slot = 0; passedDays >= 1 && slot < MAX_TASKS && cards_[slot]; ++slot) {
        addResetButton(slot);
    }
    ModalDialog::show({text(strings::DIALOG_DAYTASKS_TITLE), FRAME});
    dispatch(DayTasksDialogShow{});
}

void DayTasksDialog::dialogUdateAfterReset(const std::vector<DayTask>& tasks) {
    // An answer that comes after the dialog has closed is dropped.
    if (isOpen()) {
        fillSlots(tasks);
    }
}

void DayTasksDialog::fillSlots(const std::vector<DayTask>& tasks) {
    double delay = FIRST_ENTRY_DELAY;
    for (int slot = 0; slot < MAX_TASKS && slot < std::ssize(tasks); ++slot) {
        if (cards_[slot]) {
            continue;
        }
        auto& card = cardLayer_->add<TaskCard>(kit(), tasks[slot]);
        cards_[slot] = card;
        card.setPosition(slotCentre(slot));
        // Only unseen tasks bounce in, and only they push the delay on: with slots 0 and 2 unseen,
        // their cards start at 0.3 and 0.8 seconds.
        if (!tasks[slot].show) {
            card.bounceIn(delay);
            delay += ENTRY_STEP;
        }
    }
}

void DayTasksDialog::addResetButton(int slot) {
    // On its card, so that it enters with it.
    Button& button = addIconButton(kit(), *cards_[slot], "reset" + std::to_string(slot), RESET);
    button.setPosition(RESET_OFFSET);
    resetButtons_[slot] = button;
    kit().onClick(button, [this, slot] {
        // All reset buttons go at the first press, which limits a showing to one reset. The card
        // must be removed before the dispatch, because a listener may answer at once and
        // `fillSlots` skips a slot that still has its card.
        std::ranges::for_each(resetButtons_, &Handle<Node>::remove);
        cards_[slot].remove();
        dispatch(DayTasksDialogResetTask{slot});
    });
}

} // namespace lumora
