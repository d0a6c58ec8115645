/*
 * Gives an account its starting values, for a first run as well as for a change of account. Both
 * take the same fresh progress. A change works on the record in place, one base class at a time,
 * so the coins outlive `replace`, and `resetAll` sets them itself.
 */
#include "core/sync/new_accounts.hpp"

#include "core/avatar_id.hpp"
#include "core/record/cave.hpp"
#include "core/record/dialog_states.hpp"

namespace lumora {

LocalProgress NewAccounts::freshProgress() const {
    return {.boostersField = start_.boosters,
            .heartsValue = LIVES_MAX,
            .bonusPrizes = initBonusPrizes(config_->awardBonusLevels, random_),
            .loginDayTimestamp = clock_.localMidnight(clock_.now()),
            .specialOfferDayTimestamp = clock_.now()};
}

SharedUserData NewAccounts::firstRun() const {
    return {AccountData{.avatar = getRandomAvatar(random_), .isPaid = ports_.mobile->isPayingUser()},
            CoinCounters{.moneyInc = start_.coins}, freshProgress()};
}

void NewAccounts::replace(SharedUserData& data, const PlayerRow& row) const {
    static_cast<AccountData&>(data) = {
        .baseId = data.baseId,
        .fbId = row.fbId,
        .name = row.name.value_or("").empty() ? defaultName() : *row.name,
        .avatar = row.avatar.value_or("").empty() ? getRandomAvatar(random_) : *row.avatar,
        .email = row.email.value_or(""),
        .firstName = row.firstName.value_or(""),
        .lastName = row.lastName.value_or(""),
        .advId = ports_.mobile->getDeviceID(),
        .isPaid = row.isPaid.value_or(false),
        .isCheater = row.isCheater.value_or(false),
        .ageRange = row.ageRange.value_or(0),
        .gender = row.gender.value_or(""),
        .scores = row.scores,
    };
    static_cast<LocalProgress&>(data) = freshProgress();
    data.dialogConnectFbState = data.fbId.empty() ? SocialTask::NotShown : SocialTask::UserWinPrize;
    data.dialogWelcomeState = isDefaultName(data.name) ? 0 : DialogStates::WELCOME_DONE;
}

void NewAccounts::resetAll(SharedUserData& data) const {
    replace(data, PlayerRow());
    static_cast<CoinCounters&>(data) = {.moneyInc = start_.coins};
    // Has to follow `replace`, which finds no social id in an empty row and sets `NotShown`.
    data.dialogConnectFbState = SocialTask::UserWinPrize;
    data.showWelcomeCaveDialog = 0;
}

} // namespace lumora
