/*
 * Shows one reward with a sound, and once hidden dispatches an event if the reward was flagged to
 * show progress; `show` keeps that flag because `afterHide` receives no reward.
 */
#include "dialogs/tasks/day_task_win.hpp"

#include "dialogs/parts/dialog_page.hpp"
#include "resources/catalogue/sound_names.hpp"
#include "resources/sound/sound_manager.hpp"

namespace lumora {

void DayTaskWin::show(const TaskReward& reward) {
    using Notice = DialogPage::Notice;
    showProgress_ = reward.showProgress;
    DialogPage& page = newPage();
    // A bonus id above `PRODUCT_COIN` is shown as `PRODUCT_COIN`; lower ids pass unchanged.
    page.addProduct({std::min(reward.bonus, PRODUCT_COIN), reward.quantity});
    page.addInfo(text(strings::DAYTASKS_WIN_TEXT), Notice::MESSAGE, InfoView::TYPE_SUCCESS).setTextSize(76);
    page.addContinueButton([this] { hide(); });
    kit().sounds.soundPlay(assets::SOUND_DAILYTASK_COMPLETE);
    ModalDialog::show({text(strings::DAYTASKS_WIN_TITLE), Notice::FRAME});
}

void DayTaskWin::afterHide() {
    if (showProgress_) {
        dispatch(DayTaskWinShowProgress{});
    }
}

} // namespace lumora
