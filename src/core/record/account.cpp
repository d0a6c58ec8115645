/*
 * Answers from the stored record, helped by the mobile layer, configuration, clock and network.
 * Changes are flushed to the record first, then sent to the database.
 */
#include "core/record/account.hpp"

#include "core/build_info.hpp"
#include "core/day_arithmetic.hpp"

namespace lumora {

void Account::changeNameAndAvatar(const std::string& name, const std::string& avatar) {
    PlayerRow changes;
    if (!name.empty() && name != store_->name) {
        changes.name = store_->name = name;
    }
    // Unlike the name, an empty avatar is taken.
    if (avatar != store_->avatar) {
        changes.avatar = store_->avatar = avatar;
    }
    if (changes != PlayerRow()) {
        store_.flush();
        ports_.database->save({}, changes);
    }
}

bool Account::isPayingUser() const {
    // The stored answer, even `false`, outranks the mobile layer's.
    return store_->isPaid ? *store_->isPaid : ports_.mobile->isPayingUser();
}

void Account::setPayingUser() {
    if (store_->isPaid != true) {
        store_->isPaid = true;
        store_.flush(Durability::Synced);
        ports_.database->save({}, {.isPaid = true});
    }
}

bool Account::purchaseAvailable() const {
    return PURCHASE_OFFLINE || (!isCheaterUser() && network_.online());
}

bool Account::adsEnabled(AdsType type) const {
    // With a start level of 5, ads wait for a score above 0 there; `NO_LEVEL` or lower means no
    // wait.
    const LevelId startLevel = config_->adsStartLevel[static_cast<std::size_t>(type)];
    return !isPayingUser() && (startLevel <= NO_LEVEL || entryOf(store_->scores, startLevel) > 0);
}

int Account::lastLoginDate() const {
    return getDaysBetweenDates(store_->loginDayTimestamp, clock_.localMidnight(clock_.now()));
}

} // namespace lumora
