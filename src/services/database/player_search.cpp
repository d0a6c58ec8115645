/*
 * Runs the start-up search as a chain of steps over one slot, so at most one request is under way.
 * Each step either skips itself when it lacks its id or hands lookUp a request, a reader and the
 * step to follow. The player's data stays in userData_ throughout, and both rows and errors reach
 * the caller through tell.
 */
#include "services/database/player_search.hpp"

#include "platform/text/url.hpp"
#include "services/database/database_reply.hpp"
#include "services/database/database_requests.hpp"
#include "services/database/row_codec.hpp"

namespace lumora {
namespace {

using enum InitAnswer::Result;

DatabaseResult<std::optional<PlayerRow>> firstResult(const DatabaseReply& reply) {
    return readFirstPlayer(reply.json);
}

// A fetched row that does not exist arrives as a NotFound error and never gets here, so this gives
// a row or an error, never an empty success.
DatabaseResult<std::optional<PlayerRow>> fetchedRow(const DatabaseReply& reply) {
    auto row = readPlayer(reply.json);
    if (!row) {
        return row.error();
    }
    return std::optional(*row);
}

} // namespace

void PlayerSearch::start(PlayerRow userData, AdvIdLookup advIdLookup, DatabaseCallback<InitAnswer> callback) {
    // The members must be set before the first step, which reads them. Whichever steps are
    // skipped, one of them starts the slot and so drops the older search.
    userData_ = std::move(userData);
    advIdLookup_ = advIdLookup;
    callback_ = std::move(callback);
    bySocialId();
}

void PlayerSearch::bySocialId() {
    if (userData_.fbId.empty()) {
        return byRowId();
    }
    const auto found = [this](const PlayerRow& row) {
        // If the device knows row "a1" and the social account belongs to "b2", the answer is
        // Replace. It is Replace too when the device knows no row yet.
        answer(row.objectId == userData_.objectId ? Merge : Replace, row);
    };
    lookUp(requests::findBySocialId(userData_.fbId), firstResult, found, &PlayerSearch::byRowId);
}

void PlayerSearch::byRowId() {
    if (!isPlainName(userData_.objectId)) {
        return byAdvertisingId();
    }
    const auto found = [this](PlayerRow row) {
        // No row has the player's social id yet, and the merge must not take it away.
        if (!userData_.fbId.empty()) {
            row.fbId = userData_.fbId;
        }
        answer(Merge, std::move(row));
    };
    lookUp(requests::fetchPlayer(userData_.objectId), fetchedRow, found, &PlayerSearch::byAdvertisingId);
}

void PlayerSearch::byAdvertisingId() {
    const std::string advId = userData_.advId.value_or("");
    if (advId.empty() || advIdLookup_ == AdvIdLookup::Skip) {
        return create();
    }
    const auto found = [this](const PlayerRow& row) { answer(Merge, row); };
    lookUp(requests::findByAdvertisingId(advId), firstResult, found, &PlayerSearch::create);
}

void PlayerSearch::create() {
    // The lookups are sent without retries, but the creation has them. Through errorLog the caller
    // hears of failures in between, so its callback may get errors and still a New answer
    // afterwards.
    DatabaseRequest request = requests::withRetries(requests::createPlayer(userData_), RETRY_COUNT_MAX);
    request.errorLog = [this](const DatabaseError& error) { tell(error); };
    slot_.start(std::move(request), [this](const DatabaseResult<DatabaseReply>& reply) {
        if (!reply) {
            return tell(reply.error());
        }
        userData_.objectId = textField(reply->json, "objectId");
        answer(New, userData_);
    });
}

void PlayerSearch::lookUp(DatabaseRequest request, Reader read, std::function<void(PlayerRow)> found,
                          Step otherwise) {
    // The reply comes after this function has returned, so the lambda holds copies. The slot has
    // already removed the finished job when it runs, which lets the next step start another
    // request from inside it.
    slot_.start(std::move(request),
                [=, this, found = std::move(found)](const DatabaseResult<DatabaseReply>& reply) {
                    // After any other failure the row may well exist, and going on would make a second one.
                    if (!reply && reply.errorKind() != DatabaseErrorKind::NotFound) {
                        return tell(reply.error());
                    }
                    const DatabaseResult<std::optional<PlayerRow>> row =
                        reply ? read(*reply) : std::optional<PlayerRow>();
                    if (!row) {
                        tell(row.error());
                    } else if (row->has_value()) {
                        found(**row);
                    } else {
                        (this->*otherwise)();
                    }
                });
}

void PlayerSearch::answer(InitAnswer::Result result, PlayerRow row) {
    row.fbId = trimString(row.fbId);
    tell(InitAnswer{result, std::move(row)});
}

void PlayerSearch::tell(const DatabaseResult<InitAnswer>& result) const {
    // A copy, since the listener may start the next search.
    const auto callback = callback_;
    callback(result);
}

} // namespace lumora
