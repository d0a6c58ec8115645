/*
 * Answers from the player's record whether a dialog is due. The take methods also mark it as shown
 * in the same call, so asking twice loses the showing.
 */
#include "core/record/dialog_states.hpp"

namespace lumora {

bool DialogStates::firstLaunch() const {
    return store_->firstLaunch && ports_.levels->lastCompletedLevel() == NO_LEVEL;
}

int DialogStates::dialogWelcomeStateValue() const {
    return account_.hasDefaultName() ? store_->dialogWelcomeState : WELCOME_DONE;
}

int DialogStates::countWelcomeDialog() {
    // Counts on the stored value even for a player with a chosen name, for whom
    // dialogWelcomeStateValue answers 99.
    store_.set(&SharedUserData::dialogWelcomeState, store_->dialogWelcomeState + 1);
    return store_->dialogWelcomeState;
}

bool DialogStates::takeNoAdsDialog() {
    const Instant now = clock_.now();
    // A missing timestamp counts as 0, so the first showing is due at once.
    const bool due = store_.isOpen() && now - store_->noAdsDialogTimestamp.value_or(0) >= NO_ADS_INTERVAL;
    if (due) {
        store_.set(&SharedUserData::noAdsDialogTimestamp, now);
    }
    return due;
}

bool DialogStates::takeWelcomeCaveDialog() {
    const bool due = store_->showWelcomeCaveDialog == 0;
    if (due) {
        store_.set(&SharedUserData::showWelcomeCaveDialog, 1);
    }
    return due;
}

} // namespace lumora
