/*
 * Carries a social login through to one answer. `setFbID` searches for a row with the id,
 * `onSearched` picks one of four ways from the search result and from whether the record had a
 * social id, and each way ends in `answer` or `fail`. The client is pointed at another row before
 * anything is written there. The callbacks of one attempt hang on `link_`, which is renewed when
 * another attempt takes over.
 */
#include "core/sync/social_link.hpp"

#include "core/sync/row_merge.hpp"

namespace lumora {

void SocialLink::setFbID(const SocialProfile& profile, Callback callback) {
    // A search for no id would find somebody else's row.
    if (profile.fbId.empty()) {
        callback(false);
        return;
    }
    const bool linked = profile.fbId == store_->fbId;
    // A link that has stored this very id is only finishing its write.
    if (!linked || profile.fbId != profile_.fbId) {
        link_.renew();
        answer(false);
    }
    if (linked) {
        callback(true);
        return;
    }
    profile_ = profile;
    callback_ = std::move(callback);
    abandonRequests();
    ports_.database->findUserSocial(profile.fbId,
                                    link_.guard([this](const auto& found) { onSearched(found); }));
}

void SocialLink::onSearched(const DatabaseResult<std::optional<PlayerRow>>& found) {
    // Read before any of the four ways runs, since they change the stored id.
    const bool firstLink = store_->fbId.empty();
    if (!found) {
        fail(firstLink ? "SetFBID_FindNo" : "SetFBID_FindYes");
    } else if (const std::optional<PlayerRow>& row = *found) {
        firstLink ? mergeWith(*row) : switchTo(*row);
    } else {
        firstLink ? addToThisAccount() : startNewAccount();
    }
}

void SocialLink::mergeWith(const PlayerRow& row) {
    // `join` saves through this client, so it must point at the found row by then.
    pointClientAt(row.objectId);
    adoption_.join(row, profile_, link_.guard([this](const DatabaseResult<>& written) {
        if (!written) {
            fail("SetFBID_Merge");
            return;
        }
        // The id enters the record after the write has succeeded. When the write fails, the record
        // keeps the merged progress but stays unlinked, and the same login can be tried again.
        copyProfileFields(profile_, store_.data());
        store_.flush();
        answer(true);
    }));
}

void SocialLink::addToThisAccount() {
    copyProfileFields(profile_, store_.data());
    // Raised before the write and lowered on success. If the write fails, the id stays linked here
    // and a later merge sends the profile again.
    store_.set(&SharedUserData::profileUnsaved, true);
    PlayerRow changes;
    copyProfileFields(profile_, changes);
    const auto onWritten = [this](const DatabaseResult<>& written) {
        if (!written) {
            fail("SetFBID_Save");
            return;
        }
        store_.set(&SharedUserData::profileUnsaved, false);
        answer(true);
    };
    ports_.database->save(link_.guard(onWritten), changes);
}

void SocialLink::switchTo(const PlayerRow& row) {
    pointClientAt(row.objectId);
    adoption_.initUserReplace(row);
    answer(true);
}

void SocialLink::startNewAccount() {
    pointClientAt("");
    adoption_.startFresh(profile_);
    // Taken after the reset, so it describes the new account. The callback keeps a copy, and
    // `initUserNew` compares the record with it to find what changed while the row was being
    // created.
    const PlayerRow sent = adoption_.createUserdataForDatabase();
    auto onCreated = [this, row = sent](const DatabaseResult<std::string>& objectId) mutable {
        if (!objectId) {
            fail("SetFBID_Complete");
            return;
        }
        row.objectId = *objectId;
        // Before `initUserNew`, whose write-back is meant for this new row.
        ports_.database->forceInit(row.objectId);
        adoption_.initUserNew(row);
        answer(true);
    };
    ports_.database->forceSave(link_.guard(onCreated), sent);
}

void SocialLink::abandonRequests() {
    coins_.stop();
    ports_.database->stop();
}

void SocialLink::pointClientAt(const std::string& objectId) {
    // Callers who hear of their failure may ask again at once; with no row, that fails too.
    ports_.database->forceInit("");
    abandonRequests();
    ports_.database->forceInit(objectId);
}

void SocialLink::fail(std::string_view step) {
    if (!ports_.database->initialized()) {
        sync_.connectToDatabase();
    }
    answer(false);
    ports_.analytics->error({"SaveManager", step, "DBNotInit"});
}

void SocialLink::answer(bool success) {
    // Emptied before the call, so a second answer does nothing, and the callback may start another
    // link without losing its own callback.
    if (const Callback callback = std::exchange(callback_, nullptr)) {
        callback(success);
    }
}

} // namespace lumora
