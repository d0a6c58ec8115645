/*
 * Connects the local record to its database row at startup and later refreshes it at a limited
 * rate. The answer to the connection decides how the row is adopted, and listeners then hear
 * whether it worked. Later loads pass through a gate, made of a flag and a timer, that syncUser()
 * and syncUserDelay() share.
 */
#include "core/sync/database_sync.hpp"

namespace lumora {

void DatabaseSync::connectToDatabase() {
    // Armed before init(), so that even an immediate answer finds a timer to cancel. Running out
    // does not drop the request: an answer that comes later is still adopted.
    guard_.after(CTD_TIMEOUT_DELAY, [this] {
        events_.databaseInitializedError.emit();
        ports_.analytics->warning({"SaveManager", "DBInit", "timeout"});
    });
    ports_.database->init(adoption_.createUserdataForDatabase(),
                          lifetime_.guard([this](const auto& answer) { connectToDatabaseComplete(answer); }),
                          store_->freshRowPending ? AdvIdLookup::Skip : AdvIdLookup::Use);
}

void DatabaseSync::connectToDatabaseComplete(const DatabaseResult<InitAnswer>& answer) {
    guard_.cancel();
    if (answer) {
        // Adopted before the event, so that listeners find the row's data in place.
        adopt(*answer);
        events_.databaseInitialized.emit();
    } else {
        events_.databaseInitializedError.emit();
    }
}

void DatabaseSync::adopt(const InitAnswer& answer) {
    switch (answer.result) {
    case InitAnswer::Result::New: adoption_.initUserNew(answer.row); break;
    case InitAnswer::Result::Merge: adoption_.initUserMerge(answer.row); break;
    case InitAnswer::Result::Replace:
        // The row of a fresh account whose creation was never confirmed is no other account's, but its own.
        if (store_->freshRowPending) {
            adoption_.initUserMerge(answer.row);
        } else {
            adoption_.initUserReplace(answer.row);
        }
        break;
    case InitAnswer::Result::Inited: break;
    }
}

// The first call through an open gate loads and closes it; further calls do nothing until the
// timer opens it again. A running timer is not restarted, so frequent calls cannot put off the
// next load.
void DatabaseSync::syncUser() {
    if (!gate_.running()) {
        armGate();
    }
    if (std::exchange(syncEnabled_, false)) {
        ports_.database->load(lifetime_.guard([this](const DatabaseResult<PlayerRow>& row) {
            // The account may have changed while the row was loading, so a row with another id is
            // ignored, as is a failed load.
            if (row && row->objectId == store_->baseId) {
                adoption_.sync(*row);
            }
        }));
    }
}

// Closes the gate without loading, so the next load has to wait for the timer.
void DatabaseSync::syncUserDelay() {
    syncEnabled_ = false;
    armGate();
}

void DatabaseSync::armGate() {
    gate_.after(SYNC_TIMEOUT, [this] { syncEnabled_ = true; });
}

} // namespace lumora
