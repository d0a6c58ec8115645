#pragma once

#include "core/record/account.hpp"

namespace lumora {

/// What the player has been shown already, so that it does not come again, or not too often.
class DialogStates {
public:
    /// The welcome count of a player who has chosen a name.
    static constexpr int WELCOME_DONE = 99;
    static constexpr Millis NO_ADS_INTERVAL = 7 * MS_PER_DAY;

    DialogStates(PlayerStore& store, const Account& account, const CorePorts& ports, const WallClock& clock)
        : store_(store), account_(account), ports_(ports), clock_(clock) {}

    /// Play has never been pressed, and level 1 has no score.
    [[nodiscard]] bool firstLaunch() const;
    void setFirstLaunch(bool first) { store_.set(&SharedUserData::firstLaunch, first); }

    [[nodiscard]] SocialTask dialogConnectFbState() const { return store_->dialogConnectFbState; }
    void setDialogConnectFbState(SocialTask state) {
        store_.set(&SharedUserData::dialogConnectFbState, state);
    }

    /// How often the welcome dialog was shown.
    [[nodiscard]] int dialogWelcomeStateValue() const;
    /// Counts one more showing, and answers the count.
    int countWelcomeDialog();

    /// True at most once in seven days.
    bool takeNoAdsDialog();
    /// True the first time only.
    bool takeWelcomeCaveDialog();

private:
    PlayerStore& store_;
    const Account& account_;
    const CorePorts& ports_;
    const WallClock& clock_;
};

} // namespace lumora
