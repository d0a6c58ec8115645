/*
 * Offers the player's database operations as calls that answer through callbacks. Most methods
 * build a request, start it in a slot for that kind of work, and wrap the callback so that it gets
 * either the parsed reply or the error. userId_, set by init or forceInit, names the player's own
 * row; methods that need it ask requireRow first. Refusals are answered at once, before the method
 * returns, and without a request.
 */
#include "services/database/database.hpp"

#include "platform/http/backend_origin.hpp"
#include "platform/text/url.hpp"
#include "services/database/database_reply.hpp"
#include "services/database/database_requests.hpp"
#include "services/database/row_codec.hpp"

#include <fmt/core.h>

namespace lumora {
namespace {

using requests::withRetries;

// Value is deduced from the callback alone, since type_identity_t keeps the result out of
// deduction. That lets callers pass a plain value or a DatabaseError and have it converted. An
// empty callback is allowed and skipped.
template <typename Value>
void answer(const DatabaseCallback<Value>& callback,
            const std::type_identity_t<DatabaseResult<Value>>& result) {
    if (callback) {
        callback(result);
    }
}

/// Hands the caller what `read` makes of a reply, or else the error.
template <typename Value, typename Read>
DatabaseQuery::Callback reading(DatabaseCallback<Value> callback, Read read) {
    // The reader runs only on a successful reply, so the readers need not deal with errors.
    return [callback = std::move(callback), read](const DatabaseResult<DatabaseReply>& reply) {
        if (reply) {
            answer(callback, read(reply->json));
        } else {
            answer(callback, reply.error());
        }
    };
}

// For requests where success itself is the answer: the reply's content is dropped.
DatabaseQuery::Callback confirming(DatabaseCallback<> callback) {
    return reading(std::move(callback), [](const Json&) { return std::monostate{}; });
}

// The operation "messageSave" with the reason "playerObjectIDs is empty. Operation skipped." reads
// "Database messageSave error, playerObjectIDs is empty. Operation skipped."
DatabaseError refusal(DatabaseErrorKind kind, std::string_view operation, std::string_view reason) {
    return {kind, fmt::format("Database {} error, {}", operation, reason)};
}

// Ids past the limit are not sent, so a caller with a longer list has to split it. The result is a
// view into the ids passed in, which must outlive the building of the request.
requests::Ids firstBatch(requests::Ids ids) {
    return ids.first(std::min(ids.size(), DatabaseClient::BATCH_LIMIT));
}

/// All slots are emptied before anybody is told, so that what a caller starts in answer lives on.
void failAll(std::initializer_list<RequestSlot*> slots) {
    std::vector<DatabaseQuery::Callback> callers;
    for (RequestSlot* slot : slots) {
        std::ranges::move(slot->takeCallers(), std::back_inserter(callers));
    }
    for (const auto& caller : callers) {
        caller(DatabaseError{DatabaseErrorKind::Lan, "The request was stopped", "ERROR_LAN"});
    }
}

} // namespace

DatabaseAddress databaseAddress(const Settings& settings) {
    return {backendOrigin(settings, "database.url"), settings.text("database.app_id")};
}

Database::Database(HttpClient& http, Scheduler& scheduler, DatabaseAddress address)
    : link_{http, scheduler, std::move(address)} {}

// On false the callback has already been answered, so the caller must return without answering
// again.
template <typename Value>
bool Database::requireRow(std::string_view operation, const DatabaseCallback<Value>& callback) const {
    if (initialized()) {
        return true;
    }
    answer(callback,
           refusal(DatabaseErrorKind::NotInited, operation, "userId undefined, database not initialized!"));
    return false;
}

void Database::init(const PlayerRow& userData, DatabaseCallback<InitAnswer> callback,
                    AdvIdLookup advIdLookup) {
    // A second init sends nothing: it answers with the caller's own row, changed only by trimming
    // fbId.
    if (initialized()) {
        InitAnswer known{InitAnswer::Result::Inited, userData};
        known.row.fbId = trimString(userData.fbId);
        return answer(callback, known);
    }
    search_.start(userData, advIdLookup, [this, callback](const DatabaseResult<InitAnswer>& result) {
        if (result) {
            // Set before the answer, so that the callback can load or save at once. A failed
            // search leaves userId_ as it was.
            userId_ = result->row.objectId;
        }
        answer(callback, result);
    });
}

void Database::forceInit(const std::string& objectId) {
    // A search that ended later would put its own row in the place of this one.
    search_.stop();
    // Later requests are built from userId_, so an id that is not a plain name is dropped rather
    // than kept.
    userId_ = isPlainName(objectId) ? objectId : "";
}

// Ends the search and the six listed kinds of work, whose callers receive a Lan error. A save
// started through extraSave is not among them and goes on. userId_ is kept, so new requests can be
// started afterwards.
void Database::stop() {
    search_.stop();
    failAll({&load_, &save_, &coins_, &messageLoad_, &messageSave_, &messageDelete_});
}

void Database::load(DatabaseCallback<PlayerRow> callback, int retries) {
    if (requireRow("load", callback)) {
        // requireRow takes the callback by reference, so it is still whole here and can be moved
        // into the request.
        load_.start(withRetries(requests::fetchPlayer(userId_), retries),
                    reading(std::move(callback), readPlayer));
    }
}

void Database::save(DatabaseCallback<> callback, const PlayerRow& changes, int retries) {
    saveThrough(save_, std::move(callback), changes, retries);
}

// The same update as save, but in a slot of its own, which stop leaves alone.
void Database::extraSave(DatabaseCallback<> callback, const PlayerRow& changes, int retries) {
    saveThrough(extraSave_, std::move(callback), changes, retries);
}

void Database::saveThrough(RequestSlot& slot, DatabaseCallback<> callback, const PlayerRow& changes,
                           int retries) {
    if (requireRow("save", callback)) {
        slot.start(withRetries(requests::updatePlayer(userId_, changes), retries),
                   confirming(std::move(callback)));
    }
}

// Creates a row, so it needs no userId_, and it does not set one either: the new id goes to the
// callback, and forceInit must be given it before this object works on that row. It shares the
// slot of save, so stop ends it too.
void Database::forceSave(DatabaseCallback<std::string> callback, const PlayerRow& row, int retries) {
    save_.start(withRetries(requests::createPlayer(row), retries),
                reading(std::move(callback), [](const Json& reply) { return textField(reply, "objectId"); }));
}

// Works before init. The optional in the result keeps finding no player apart from a failed
// request.
void Database::findUserSocial(const std::string& fbId, DatabaseCallback<std::optional<PlayerRow>> callback) {
    findSocial_.start(requests::findBySocialId(fbId), reading(std::move(callback), readFirstPlayer));
}

// Sends the amounts to add, not new totals.
void Database::increment(DatabaseCallback<std::optional<CoinTotals>> callback, CoinTotals amounts) {
    if (requireRow("increase", callback)) {
        coins_.start(requests::incrementCoins(userId_, amounts),
                     reading(std::move(callback), readCoinTotals));
    }
}

void Database::loadCoins(DatabaseCallback<CoinTotals> callback) {
    if (requireRow("load", callback)) {
        // Fetches the player's row just as load does, but reads the coin totals from it. The slot
        // is shared with increment.
        coins_.start(requests::fetchPlayer(userId_), reading(std::move(callback), readStoredTotals));
    }
}

void Database::messagesSave(DatabaseCallback<> callback, const std::vector<std::string>& playerObjectIDs,
                            const std::string& messageText, const MessageSender& from) {
    constexpr std::string_view OPERATION = "messageSave";
    if (!requireRow(OPERATION, callback)) {
        return;
    }
    // Checked after the row, so a call that fails both tests is answered once, with NotInited.
    if (playerObjectIDs.empty()) {
        return answer(callback, refusal(DatabaseErrorKind::InputData, OPERATION,
                                        "playerObjectIDs is empty. Operation skipped."));
    }
    messageSave_.start(requests::sendMessages(userId_, firstBatch(playerObjectIDs), messageText, from),
                       confirming(std::move(callback)));
}

// Ends message sending alone; its callers get the same Lan error as from stop, and loading or
// deleting messages goes on.
void Database::messagesStopSaving() {
    failAll({&messageSave_});
}

void Database::messagesLoad(DatabaseCallback<std::vector<MessageRow>> callback) {
    if (requireRow("messageLoad", callback)) {
        messageLoad_.start(requests::findMessages(userId_), reading(std::move(callback), readMessages));
    }
}

void Database::messagesDelete(DatabaseCallback<> callback, const std::vector<std::string>& messageObjectIDs) {
    constexpr std::string_view OPERATION = "messagesDelete";
    if (!requireRow(OPERATION, callback)) {
        return;
    }
    // The server resolves the paths of a batch, so an id such as "../Player/x" would delete a player.
    std::vector<std::string> ids;
    // Filtering comes before the batch is cut, so rejected ids take up no room in it. Of "a1" and
    // "../Player/x" just "a1" is sent, and a list with nothing but rejected ids is refused as
    // empty.
    std::ranges::copy_if(messageObjectIDs, std::back_inserter(ids), isPlainName);
    if (ids.empty()) {
        return answer(callback, refusal(DatabaseErrorKind::InputData, OPERATION,
                                        "messageObjectIDs is empty. Operation skipped."));
    }
    messageDelete_.start(requests::deleteMessages(firstBatch(ids)), confirming(std::move(callback)));
}

void Database::configLoad(DatabaseCallback<ServerConfig> callback) {
    configLoad_.start(requests::fetchConfig(), reading(std::move(callback), readServerConfig));
}

void Database::friendsSocial(DatabaseCallback<std::vector<FriendRow>> callback,
                             const std::vector<std::string>& fbIds) {
    // Having no friends to look up is a success with an empty list, unlike the refusal that
    // messagesSave gives for an empty list.
    if (fbIds.empty()) {
        return answer(callback, std::vector<FriendRow>{});
    }
    friendsSocial_.start(requests::findSocialFriends(fbIds), reading(std::move(callback), readFriends));
}

// The id comes from the caller and not from userId_, so this can be asked before init.
void Database::friends(DatabaseCallback<std::vector<FriendRow>> callback, const std::string& ownId) {
    friends_.start(requests::findBaseFriends(ownId), reading(std::move(callback), readFriends));
}

// The player is named by the caller, so rows can be written without init. EventRowWriter::write
// passes no callback, which answer allows for.
void Database::eventSave(const std::string& playerId, const EventRow& row, DatabaseCallback<> callback) {
    eventSave_.start(requests::createEventRow(playerId, row), confirming(std::move(callback)));
}

} // namespace lumora
