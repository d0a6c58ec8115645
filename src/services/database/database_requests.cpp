/*
 * Builds the requests as plain values and sends nothing itself. The small helpers make paths,
 * query conditions and batches, and the public functions combine them with columns from the row
 * codec. Each request also names the reply that counts as a success, which DatabaseQuery checks
 * later. Retries stay at zero unless the caller adds them through withRetries.
 */
#include "services/database/database_requests.hpp"

#include "platform/json_fields.hpp"
#include "platform/text/url.hpp"
#include "services/database/row_codec.hpp"

namespace lumora::requests {
namespace {

using Expect = DatabaseRequest::Expect;

constexpr std::string_view PLAYER = "Player";
constexpr std::string_view MESSAGE = "Message";
constexpr int FRIENDS_LIMIT = 50;
constexpr const char* NEWEST_FIRST = "&order=-updatedAt";
/// The operators' settings for the game fill a few kilobytes; this is fifty times as much.
constexpr std::size_t SERVER_CONFIG_LIMIT = std::size_t{256} << 10;

std::string classPath(std::string_view className) {
    return "/1/classes/" + std::string(className);
}

std::string rowPath(std::string_view className, const std::string& objectId) {
    return classPath(className) + "/" + objectId;
}

Json playerPointer(const std::string& objectId) {
    return {{"__type", "Pointer"}, {"className", PLAYER}, {"objectId", objectId}};
}

Json among(Ids values) {
    return {{"$in", values}};
}

Json exists(bool wanted) {
    return {{"$exists", wanted}};
}

// The condition is JSON, full of quotes and braces, so it must be encoded to fit in a URL. The
// options are appended as they are and must bring their own leading "&".
DatabaseRequest find(std::string_view className, const Json& condition, const std::string& options = {}) {
    return {HttpMethod::Get, classPath(className), "&where=" + percentEncode(jsonText(condition)) + options,
            Expect::Results};
}

/// Only those who have finished the first level are worth showing.
DatabaseRequest findFriends(Json condition) {
    condition["s1"] = exists(true);
    // The inner brackets make a string of the limit first, since two character pointers cannot be
    // added. The result is "&order=-updatedAt&limit=50".
    return find(PLAYER, condition, NEWEST_FIRST + ("&limit=" + std::to_string(FRIENDS_LIMIT)));
}

DatabaseRequest create(std::string_view className, const Json& columns) {
    return {HttpMethod::Post, classPath(className), jsonText(columns), Expect::ObjectId};
}

DatabaseRequest batch(const Json& operations) {
    return {HttpMethod::Post, "/1/batch", jsonText({{"requests", operations}}), Expect::BatchEntries};
}

} // namespace

// A database error uses up one of each budget and a lost connection only one of the first, so 3
// retries mean at most four sends, whatever mix of failures occurs.
DatabaseRequest withRetries(DatabaseRequest request, int retries) {
    request.retryOnError = retries;
    request.retryOnDatabaseError = retries;
    return request;
}

DatabaseRequest fetchPlayer(const std::string& objectId) {
    return {HttpMethod::Get, rowPath(PLAYER, objectId), {}, Expect::ObjectId};
}

DatabaseRequest createPlayer(const PlayerRow& row) {
    return create(PLAYER, playerColumns(row));
}

// Only the columns that the changes hold are sent, and the server leaves the rest of the row as it
// was.
DatabaseRequest updatePlayer(const std::string& objectId, const PlayerRow& changes) {
    return {HttpMethod::Put, rowPath(PLAYER, objectId), jsonText(playerColumns(changes))};
}

// The server does the adding, so two devices cannot overwrite each other's totals. Spending is a
// negative amount: -30 on a stored moneyDec of -100 gives -130. As built it has no retries, for a
// resend after a lost reply could count the amounts twice.
DatabaseRequest incrementCoins(const std::string& objectId, CoinTotals amounts) {
    const auto by = [](int amount) { return Json{{"__op", "Increment"}, {"amount", amount}}; };
    return {HttpMethod::Put, rowPath(PLAYER, objectId),
            jsonText({{"moneyInc", by(amounts.moneyInc)}, {"moneyDec", by(amounts.moneyDec)}})};
}

DatabaseRequest findBySocialId(const std::string& fbId) {
    return find(PLAYER, {{"fbId", among({&fbId, 1})}});
}

// Several rows may share an advertising id. The order matters because readFirstPlayer takes only
// the first, here the one updated last.
DatabaseRequest findByAdvertisingId(const std::string& advId) {
    return find(PLAYER, {{"advId", among({&advId, 1})}}, NEWEST_FIRST);
}

DatabaseRequest findSocialFriends(Ids fbIds) {
    return findFriends({{"fbId", among(fbIds)}});
}

DatabaseRequest findBaseFriends(const std::string& ownId) {
    return findFriends({{"fbId", exists(false)}, {"objectId", {{"$nin", Json::array({ownId})}}}});
}

DatabaseRequest sendMessages(const std::string& ownId, Ids recipients, const std::string& text,
                             const MessageSender& from) {
    Json message{
        {"fromPlayer", playerPointer(ownId)}, {"text", text}, {"fromName", from.name}, {"fromUrl", from.url}};
    putUnlessEmpty(message, "fromFbId", from.fbId);

    Json operations = Json::array();
    for (const std::string& recipient : recipients) {
        // The same message object serves all recipients. Each round overwrites this member, and
        // push_back stores a copy, so earlier entries keep their own recipient.
        message["toPlayer"] = playerPointer(recipient);
        operations.push_back({{"method", "POST"}, {"path", classPath(MESSAGE)}, {"body", message}});
    }
    return batch(operations);
}

DatabaseRequest findMessages(const std::string& ownId) {
    return find(MESSAGE, {{"toPlayer", playerPointer(ownId)}});
}

DatabaseRequest deleteMessages(Ids messageIds) {
    Json operations = Json::array();
    for (const std::string& id : messageIds) {
        operations.push_back({{"method", "DELETE"}, {"path", rowPath(MESSAGE, id)}});
    }
    return batch(operations);
}

DatabaseRequest fetchConfig() {
    // The settings come without results or an objectId, so no shape is expected beyond a JSON
    // object or list.
    return {.method = HttpMethod::Get, .path = "/1/config", .maxReplyBytes = SERVER_CONFIG_LIMIT};
}

DatabaseRequest createEventRow(const std::string& playerId, const EventRow& row) {
    Json columns = eventColumns(row);
    columns["playerId"] = playerPointer(playerId);
    return create(eventClass(row), columns);
}

} // namespace lumora::requests
