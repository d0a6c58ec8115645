/*
 * Carries one database request from sending to its answer. send builds the HTTP request, decode
 * turns the response into a reply or an error, and onResponse chooses by the kind of error between
 * another attempt and finish. A reply is checked in stages: transport, JSON, the server's own
 * error, then the shape that the request expects. The retry budgets are counted down in the stored
 * request itself.
 */
#include "services/database/database_query.hpp"

#include "platform/text/url.hpp"
#include "services/database/database_reply.hpp"
#include "services/transport_failure.hpp"

#include <algorithm>

namespace lumora {
namespace {

using Kind = DatabaseErrorKind;
using Expect = DatabaseRequest::Expect;

constexpr Millis IDLE_TIMEOUT = 60 * MS_PER_SECOND;
constexpr int FIRST_ERROR_STATUS = 400;
constexpr std::string_view DATABASE_CODE_OBJECTNOTFOUND = "101";

// Codes are compared as text, so the number 101 and the text "101" count as the same; null becomes
// empty.
std::string asText(const Json& value) {
    return value.is_null() ? "" : value.is_string() ? value.get<std::string>() : jsonText(value);
}

/// Row ids end up in paths, so one that could lead elsewhere is as bad as none.
bool hasRowId(const Json& row) {
    return isPlainName(textField(row, "objectId"));
}

// A reply of {} with status 500 gets the text "HTTP status 500". Only code 101 gives NotFound,
// which PlayerSearch takes as leave to try its next lookup.
DatabaseError serverError(const Json& reply, int status) {
    const std::string code = asText(member(reply, "code"));
    std::string text = asText(member(reply, reply.contains("error") ? "error" : "message"));
    return {code == DATABASE_CODE_OBJECTNOTFOUND ? Kind::NotFound : Kind::Database,
            text.empty() ? "HTTP status " + std::to_string(status) : std::move(text), code};
}

// One failed entry fails the whole batch, though the server may have carried out the others. The
// first error found is reported, as Database even for code 101.
std::optional<DatabaseError> batchError(const Json& reply) {
    if (!reply.is_array()) {
        return DatabaseError{Kind::Database, "The reply to a batch is not a list"};
    }
    for (const Json& entry : reply) {
        if (entry.contains("error")) {
            const Json& error = entry["error"];
            return DatabaseError{Kind::Database, asText(error.is_object() ? member(error, "error") : error),
                                 asText(member(error, "code"))};
        }
    }
    return std::nullopt;
}

std::optional<DatabaseError> shapeError(const Json& reply, Expect expect) {
    const Json& results = member(reply, "results");
    if (!reply.is_structured()) {
        return DatabaseError{Kind::Database, "The reply is a bare value"};
    }
    // An empty list passes, since all_of holds for no rows: a search that finds nothing is a
    // success.
    if (expect == Expect::Results && !(results.is_array() && std::ranges::all_of(results, hasRowId))) {
        return DatabaseError{Kind::Database, "The reply has no valid results"};
    }
    if (expect == Expect::ObjectId && !hasRowId(reply)) {
        return DatabaseError{Kind::Database, "The reply has no valid objectId"};
    }
    return expect == Expect::BatchEntries ? batchError(reply) : std::nullopt;
}

DatabaseResult<DatabaseReply> decode(const HttpResponse& response, Expect expect) {
    if (response.failure) {
        return DatabaseError{Kind::Lan, describeTransportFailure(response), "ERROR_LAN"};
    }
    DatabaseReply reply;
    try {
        // Parsing comes before the status is looked at, so an HTML page with status 502 is
        // reported as a parse error.
        reply.json = parseShallowJson(response.body);
    } catch (const JsonTooDeep&) {
        return DatabaseError{Kind::Database, "The reply nests too deep"};
    } catch (const Json::exception& error) {
        return DatabaseError{Kind::Database, std::string("JSON.parse error. ") + error.what()};
    }
    if (reply.json.contains("error") || response.status >= FIRST_ERROR_STATUS) {
        return serverError(reply.json, response.status);
    }
    if (auto error = shapeError(reply.json, expect)) {
        return *std::move(error);
    }
    return reply;
}

} // namespace

DatabaseQuery::DatabaseQuery(DatabaseLink& link, DatabaseRequest request, Callback callback)
    : link_(link), request_(std::move(request)), callback_(std::move(callback)), resend_(link.scheduler) {
    send();
}

void DatabaseQuery::stop() {
    resend_.cancel();
    lifetime_.end();
}

void DatabaseQuery::send() {
    // Built anew for each attempt; the stored data is copied, not moved, since a retry needs it
    // again.
    HttpRequest request{
        .method = request_.method,
        .url = link_.address.origin + request_.path,
        .headers = {{"X-Parse-Application-Id", link_.address.applicationId},
                    {"Content-Type", "application/json"}},
        .idleTimeout = IDLE_TIMEOUT,
        .timeLimit = link_.address.deadline,
        .maxResponseBytes = request_.maxReplyBytes,
        .confidential = true,
    };
    if (request_.method != HttpMethod::Get) {
        request.body = request_.data;
    } else if (!request_.data.empty()) {
        request.url += "?" + request_.data;
    }
    link_.http.send(lifetime_, std::move(request),
                    [this](const HttpResponse& response) { onResponse(response); });
}

void DatabaseQuery::onResponse(const HttpResponse& response) {
    const auto result = decode(response, request_.expect);
    // Done before the callback runs, so that it can already read the new time. A reply without one
    // keeps the old.
    if (result && request_.method == HttpMethod::Put) {
        if (std::string updatedAt = textField(result->json, "updatedAt"); !updatedAt.empty()) {
            link_.lastUpdatedAt = std::move(updatedAt);
        }
    }

    if (result.errorKind() == Kind::Lan) {
        // A reply too large would be too large again, and a resent creation would make another row.
        retryOrFail(result.error(), response.failure != HttpFailure::TooLarge);
    } else if (result.errorKind() == Kind::Database && request_.retryOnDatabaseError > 0) {
        // A database error draws on both budgets, here and in retryOrFail. Once this one is spent,
        // the next such error goes straight to finish, without the log.
        --request_.retryOnDatabaseError;
        retryOrFail(
            {Kind::Database, "Server-database error event " + result.error().text, result.error().code});
    } else {
        finish(result);
    }
}

void DatabaseQuery::retryOrFail(const DatabaseError& error, bool worthRetrying) {
    // Copied to the stack, as the listener may destroy this query and request_ with it. No member
    // may be touched after that, hence the check of life.
    if (const auto errorLog = request_.errorLog) {
        const auto life = lifetime_.watch();
        errorLog(error);
        if (!life.alive()) {
            return;
        }
    }
    if (worthRetrying && request_.retryOnError > 0) {
        --request_.retryOnError;
        resend_.after(static_cast<double>(retryDelay(retriesMade_++)), [this] { send(); });
    } else {
        finish(error);
    }
}

void DatabaseQuery::finish(const DatabaseResult<DatabaseReply>& result) {
    // Emptied before the call, so a second finish does nothing, and the running function outlives
    // the query if it destroys it.
    if (const Callback callback = std::exchange(callback_, nullptr)) {
        callback(result);
    }
}

} // namespace lumora
