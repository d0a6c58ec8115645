#pragma once

#include "core/ports/database_result.hpp"
#include "platform/http/http_client.hpp"
#include "platform/timer.hpp"

#include <functional>
#include <string>

namespace lumora {

struct DatabaseReply;

/// As long as the database's connection may stay silent: a server that drips its answer is no better.
inline constexpr Millis DATABASE_DEADLINE = MS_PER_MINUTE;

/// The most that a reply may hold: half as much again as a page of fifty friends with a score on each of the
/// game's levels, or a thousand messages, and little enough that reading it fits well within a frame.
inline constexpr std::size_t DATABASE_REPLY_LIMIT = std::size_t{384} << 10;

/// Where the database is, and what every request to it carries.
struct DatabaseAddress {
    /// Scheme, host and port.
    std::string origin;
    std::string applicationId;
    /// How long one request may take in all; a slower one fails as a lost connection does.
    Millis deadline = DATABASE_DEADLINE;
};

/// What all the queries of one client share.
struct DatabaseLink {
    HttpClient& http;
    Scheduler& scheduler;
    DatabaseAddress address;
    /// The server's time of the last update that it confirmed.
    std::string lastUpdatedAt;
};

struct DatabaseRequest {
    /// What a reply must hold to count as a success.
    enum class Expect { Anything, Results, ObjectId, BatchEntries };

    HttpMethod method = HttpMethod::Get;
    std::string path;
    /// The JSON body, or the encoded query text of a GET.
    std::string data;
    Expect expect = Expect::Anything;
    /// Retries after any failure.
    int retryOnError = 0;
    /// How many of those may follow an error of the database itself.
    int retryOnDatabaseError = 0;
    /// A longer reply fails as too large as soon as it passes this, before it is read.
    std::size_t maxReplyBytes = DATABASE_REPLY_LIMIT;
    /// Hears of every failure that could be retried, whether or not a retry is left.
    std::function<void(const DatabaseError&)> errorLog;
};

/// One exchange with the hosted database. It sends itself at once, tries again with growing delays while its
/// budgets last, and answers exactly once, unless it is stopped or destroyed. Its callbacks may destroy it.
class DatabaseQuery {
public:
    using Callback = DatabaseCallback<DatabaseReply>;

    DatabaseQuery(DatabaseLink& link, DatabaseRequest request, Callback callback);

    void stop();

private:
    void send();
    void onResponse(const HttpResponse& response);
    void retryOrFail(const DatabaseError& error, bool worthRetrying = true);
    void finish(const DatabaseResult<DatabaseReply>& result);

    DatabaseLink& link_;
    DatabaseRequest request_;
    Callback callback_;
    int retriesMade_ = 0;
    Timer resend_;
    Lifetime lifetime_;
};

} // namespace lumora
