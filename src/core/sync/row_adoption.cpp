/*
 * Moves values between the player's record and a database row. The ways in share one frame:
 * `watch` notes the id and the paying flag, the record changes in memory, and `commit` flushes it
 * and emits what differs from the note. `writeBack` sends the row what it lacks, along with a
 * profile that is still owed to it. Where the gift data is updated, that comes last, after the
 * commit.
 */
#include "core/sync/row_adoption.hpp"

#include "core/sync/row_merge.hpp"

namespace lumora {
namespace {

MergeOutcome mergeFields(AccountData& account, const PlayerRow& row, const NewAccounts& accounts,
                         const CorePorts& ports) {
    return mergeRow(account, row, ports.mobile->getDeviceID(),
                    [&](std::string_view name) { return accounts.isDefaultName(name); });
}

/// A link whose write failed is made good later, unless the row has meanwhile gone to somebody else.
bool owesProfile(const AccountData& account, const PlayerRow& row) {
    return account.profileUnsaved && (row.fbId.empty() || row.fbId == account.fbId);
}

} // namespace

PlayerRow RowAdoption::createUserdataForDatabase() const {
    // An unnamed record sends a default name but stays unnamed itself; `initUserNew` later takes
    // the name from the row, so that both sides agree.
    PlayerRow row{.objectId = store_->baseId,
                  .name = store_->name.empty() ? accounts_.defaultName() : store_->name,
                  .avatar = store_->avatar,
                  .advId = ports_.mobile->getDeviceID(),
                  .os = std::string(osName(os_)),
                  .isPaid = store_->isPaid,
                  .isCheater = store_->isCheater,
                  .moneyInc = store_->moneyInc,
                  .moneyDec = store_->moneyDec,
                  .scores = sharedScores(store_.data())};
    copyProfileFields(store_.data(), row);
    return row;
}

void RowAdoption::initUserNew(const PlayerRow& row) {
    const Watched before = watch();
    takeIdAndCoins(row);
    store_->advId = ports_.mobile->getDeviceID();
    if (store_->name.empty()) {
        store_->name = row.name.value_or("");
    }
    // The social id may have changed while the row was being created. The flag has to be set
    // before `writeBack`, which reads it to decide whether the profile goes along.
    store_->profileUnsaved = row.fbId != store_->fbId;
    writeBack(changesSince(store_.data(), row), row);
    commit(before);
}

void RowAdoption::initUserMerge(const PlayerRow& row) {
    const Watched before = watch();
    takeIdAndCoins(row);
    // While a profile is owed, the local social id stands and `writeBack` sends it. Otherwise the
    // row's id is taken, even an empty one, and nothing is owed any more.
    if (!owesProfile(store_.data(), row)) {
        store_->fbId = row.fbId;
        store_->profileUnsaved = false;
    }
    writeBack(mergeFields(store_.data(), row, accounts_, ports_).changedData, row);
    commit(before);
    gifts_.updateExtraData(row);
}

void RowAdoption::initUserReplace(const PlayerRow& row) {
    const Watched before = watch();
    accounts_.replace(store_.data(), row);
    // `replace` keeps the old id, so the new one is taken here. `before` still holds the old one,
    // and `commit` can tell that it changed.
    takeIdAndCoins(row);
    commit(before);
    gifts_.updateExtraData(row);
}

void RowAdoption::sync(const PlayerRow& row) {
    const Watched before = watch();
    const MergeOutcome outcome = mergeFields(store_.data(), row, accounts_, ports_);
    writeBack(outcome.changedData, row);
    commit(before);
    events_.userDataUpdated.emit({.changedScore = outcome.changedScore});
}

void RowAdoption::join(const PlayerRow& row, const SocialProfile& profile, DatabaseCallback<> written) {
    const Watched before = watch();
    takeIdAndCoins(row);
    PlayerRow changes = mergeFields(store_.data(), row, accounts_, ports_).changedData;
    // The profile goes into the row's changes but not into the record: the caller copies it there
    // once the write has succeeded.
    copyProfileFields(profile, changes);
    commit(before);
    ports_.database->save(std::move(written), changes);
    gifts_.updateExtraData(row);
}

void RowAdoption::startFresh(const SocialProfile& profile) {
    // The paying flag goes without a word: adverts that were bought off stay off for this run.
    const Watched before{store_->baseId, false};
    accounts_.resetAll(store_.data());
    // After the reset, which has emptied the social fields.
    copyProfileFields(profile, store_.data());
    // There is no row to name yet. The pending flag stays up until `takeIdAndCoins` brings an id.
    store_->baseId.clear();
    store_->freshRowPending = true;
    commit(before);
}

RowAdoption::Watched RowAdoption::watch() const {
    return {store_->baseId, store_->isPaid.value_or(false)};
}

void RowAdoption::commit(const Watched& before) {
    // Flushes first, so that a listener which reads the record finds the state that was saved.
    store_.flush();
    const Watched after = watch();
    if (after.baseId != before.baseId) {
        events_.userIdChanged.emit(after.baseId);
    }
    if (after.isPaid != before.isPaid) {
        events_.userDataUpdated.emit({.changedIsPaid = true});
    }
}

void RowAdoption::takeIdAndCoins(const PlayerRow& row) {
    store_->baseId = row.objectId;
    store_->freshRowPending = false;
    coins_.mergeMoney(row);
}

void RowAdoption::writeBack(PlayerRow changes, const PlayerRow& row) {
    DatabaseCallback<> onSaved;
    if (owesProfile(store_.data(), row)) {
        copyProfileFields(store_.data(), changes);
        // Remembers the id that was sent. If the player has linked another one before the answer
        // comes, the flag stays up, because that newer profile has not been written by this save.
        onSaved = lifetime_.guard([this, fbId = changes.fbId](const DatabaseResult<>& saved) {
            if (saved && store_->fbId == fbId) {
                store_.set(&SharedUserData::profileUnsaved, false);
            }
        });
    }
    // Equal to an empty row means that there is nothing to tell, and no request is made.
    if (changes != PlayerRow()) {
        ports_.database->save(std::move(onSaved), changes);
    }
}

} // namespace lumora
