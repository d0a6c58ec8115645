/*
 * Tests how DatabaseQuery turns one request into at most one result. The first fixture uses a fake
 * HTTP and a virtual clock: start() replaces the query, alwaysAnswer() notes when each try was
 * sent, and the test checks the result, the logged failures and the times. The second fixture runs
 * queries against a real server on loopback whose replies are slow, deeply nested or too long, so
 * that the deadline and the limits on depth and size have to end them.
 */
#include "services/database/database_query.hpp"
#include "services/database/database_reply.hpp"
#include "services/database/database_requests.hpp"
#include "support/fake_http.hpp"
#include "support/hostile_server.hpp"
#include "support/virtual_time.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <zlib.h>

namespace lumora::test {
namespace {

using Kind = DatabaseErrorKind;
using Expect = DatabaseRequest::Expect;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class DatabaseQueryTest : public testing::Test {
protected:
    void start(DatabaseRequest request) {
        // results is emptied at each start, while logged and sentAt go on, so a test that starts
        // several queries has to clear those or count the sum.
        results.clear();
        if (!request.errorLog) {
            request.errorLog = [this](const DatabaseError& error) { logged.push_back(error); };
        }
        query.emplace(link, std::move(request), [this](const auto& result) { results.push_back(result); });
    }

    void alwaysAnswer(const HttpResponse& response) {
        // The response is copied into the handler, as callers pass temporaries and each retry
        // needs it again.
        http.server = [this, response](const HttpRequest&) {
            sentAt.push_back(time.clock.now());
            return response;
        };
    }

    VirtualTime time;
    FakeHttp http{time.scheduler};
    DatabaseLink link{http, time.scheduler, {"https://db.invalid", "app"}};
    std::optional<DatabaseQuery> query;
    std::vector<DatabaseResult<DatabaseReply>> results;
    std::vector<DatabaseError> logged;
    std::vector<Millis> sentAt;
};

TEST_F(DatabaseQueryTest, SendsAQueryTextInTheAddressAndAnythingElseAsTheBody) {
    // The data of a GET is put behind a question mark, so the address ends in "?&where=x" and the
    // body stays empty.
    start({HttpMethod::Get, "/1/classes/Player", "&where=x"});
    start({HttpMethod::Put, "/1/classes/Player/a", "{}"});

    EXPECT_EQ(http.requests[0].url, "https://db.invalid/1/classes/Player?&where=x");
    EXPECT_EQ(http.requests[0].body, "");
    EXPECT_EQ(findHeader(http.requests[0].headers, "X-Parse-Application-Id"), "app");
    EXPECT_EQ(findHeader(http.requests[0].headers, "Content-Type"), "application/json");
    EXPECT_EQ(http.requests[1].url, "https://db.invalid/1/classes/Player/a");
    EXPECT_EQ(http.requests[1].body, "{}");
}

TEST_F(DatabaseQueryTest, SortsRepliesIntoErrorKinds) {
    const std::string bottomless =
        R"({"error":)" + std::string(200'000, '[') + std::string(200'000, ']') + "}";
    // Refused at its depth, before the parser reaches the end that is not JSON.
    const std::string deepThenBroken = std::string(MAX_JSON_DEPTH + 1, '[') + "}";
    // Exactly MAX_JSON_DEPTH levels still pass, and one more is refused.
    const std::string deepEnough = std::string(MAX_JSON_DEPTH, '[') + std::string(MAX_JSON_DEPTH, ']');
    // text is matched as a beginning, so an empty one accepts every text, but code is compared in
    // full, so an empty one demands that there is no code. Code 101 gives NotFound as a number or
    // a string, with status 200 or 404, but inside a batch entry it gives Database.
    const struct {
        int status;
        const char* body;
        Expect expect;
        Kind kind;
        const char* text = "";
        const char* code = "";
    } cases[] = {
        {200, "{}", Expect::Anything, Kind::Absent},
        {200, R"([{"success":{}}])", Expect::BatchEntries, Kind::Absent},
        {404, R"({"code":101,"error":"gone"})", Expect::ObjectId, Kind::NotFound, "gone", "101"},
        {200, R"({"code":"101","error":"gone"})", Expect::Anything, Kind::NotFound, "gone", "101"},
        {200, R"({"code":111,"error":"type"})", Expect::Anything, Kind::Database, "type", "111"},
        {500, R"({"code":1,"message":"broke"})", Expect::Anything, Kind::Database, "broke", "1"},
        {403, "{}", Expect::Anything, Kind::Database, "HTTP status 403"},
        {200, "<html>", Expect::Anything, Kind::Database, "JSON.parse error. "},
        {200, "1e999", Expect::Anything, Kind::Database},
        {200, bottomless.c_str(), Expect::Anything, Kind::Database, "The reply nests too deep"},
        {200, deepThenBroken.c_str(), Expect::Anything, Kind::Database, "The reply nests too deep"},
        {200, deepEnough.c_str(), Expect::Anything, Kind::Absent},
        {200, "null", Expect::Anything, Kind::Database},
        {200, "{}", Expect::Results, Kind::Database},
        {200, R"({"results":[7]})", Expect::Results, Kind::Database},
        {201, "{}", Expect::ObjectId, Kind::Database},
        {201, R"({"objectId":"../config"})", Expect::ObjectId, Kind::Database},
        {200, "{}", Expect::BatchEntries, Kind::Database},
        {200, R"([{"success":{}},{"error":{"code":101,"error":"gone"}}])", Expect::BatchEntries,
         Kind::Database, "gone", "101"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.body);
        alwaysAnswer(FakeHttp::reply(each.body, each.status));
        start({.expect = each.expect});
        time.run(100);

        ASSERT_EQ(results.size(), 1U);
        ASSERT_EQ(results[0].errorKind(), each.kind);
        if (!results[0]) {
            EXPECT_THAT(results[0].error().text, StartsWith(each.text));
            EXPECT_EQ(results[0].error().code, each.code);
        }
    }
    // With no retries asked for, a reply that arrived but was refused is not logged, unlike a
    // transport failure.
    EXPECT_TRUE(logged.empty());
}

TEST_F(DatabaseQueryTest, RetriesWithGrowingDelaysAndLogsEveryFailure) {
    alwaysAnswer(FakeHttp::failure());
    // Ten retries make eleven tries and ten gaps. The gaps add up to 290 s, well inside the ten
    // minutes that the clock runs.
    start({.retryOnError = 10});
    time.run(10 * MS_PER_MINUTE);

    std::vector<Millis> seconds;
    for (std::size_t index = 1; index < sentAt.size(); ++index) {
        // The division cuts to whole seconds, so a short delay before a failure arrives does not
        // count.
        seconds.push_back((sentAt[index] - sentAt[index - 1]) / MS_PER_SECOND);
    }
    EXPECT_THAT(seconds, ElementsAre(1, 2, 3, 4, 8, 12, 30, 50, 90, 90));
    EXPECT_EQ(logged.size(), 11U);
    ASSERT_EQ(results.size(), 1U);
    EXPECT_EQ(results[0].errorKind(), Kind::Lan);
    EXPECT_EQ(results[0].error().code, "ERROR_LAN");
    EXPECT_THAT(results[0].error().text, StartsWith("IO Error event "));
}

TEST_F(DatabaseQueryTest, AReplyTooLargeIsNotAskedForAgain) {
    // The server has done what was asked; only its answer was too long to read.
    alwaysAnswer(FakeHttp::failure(HttpFailure::TooLarge));
    // Ten retries are allowed, so it is the kind of failure that ends the query and not a spent
    // budget.
    start({.method = HttpMethod::Post, .path = "/1/classes/Player", .data = "{}", .retryOnError = 10});
    time.run(10 * MS_PER_MINUTE);

    EXPECT_EQ(sentAt.size(), 1U);
    EXPECT_EQ(logged.size(), 1U);
    ASSERT_EQ(results.size(), 1U);
    EXPECT_EQ(results[0].errorKind(), Kind::Lan);
}

// A retry after a database error takes one from both budgets, so the number of tries is 1 plus the
// smaller: budgets of 3 and 1 give 2 tries. When the general budget runs out first, the text gets
// the longer form. Code 101 is not retried at all.
TEST_F(DatabaseQueryTest, ADatabaseErrorDrawsOnBothBudgets) {
    const struct {
        int code, general, database;
        std::size_t sent;
        const char* text;
    } cases[] = {
        {1, 3, 3, 4, "no"},
        {1, 3, 1, 2, "no"},
        {1, 1, 3, 2, "Server-database error event no"},
        {101, 3, 3, 1, "no"},
    };
    for (const auto& each : cases) {
        // start() leaves the times of the case before, which would be counted again here.
        sentAt.clear();
        alwaysAnswer(FakeHttp::reply(jsonText({{"code", each.code}, {"error", "no"}}), 400));
        start({.retryOnError = each.general, .retryOnDatabaseError = each.database});
        time.run(MS_PER_MINUTE);

        EXPECT_EQ(sentAt.size(), each.sent);
        EXPECT_EQ(results.at(0).error().text, each.text);
    }
}

TEST_F(DatabaseQueryTest, FallsSilentWhenStoppedOrDestroyedByItsOwnErrorLog) {
    alwaysAnswer(FakeHttp::failure());
    start({.retryOnError = 5});
    // The first try has failed by now and the retry is due after 1 s, so stop() comes while the
    // query is waiting.
    time.run(500);
    query->stop();
    time.run(MS_PER_MINUTE);
    EXPECT_TRUE(results.empty());

    // The query is destroyed within its own callback and must not touch its members afterwards.
    // One try from each of the two starts makes the 2 in sentAt.
    start({.retryOnError = 5, .errorLog = [this](const DatabaseError&) { query.reset(); }});
    time.run(MS_PER_MINUTE);
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(sentAt.size(), 2U);
}

TEST_F(DatabaseQueryTest, OnlyAConfirmedUpdateMovesTheServerClock) {
    // The calls share one link, so its clock carries over: after "b", a reply without updatedAt
    // and one with an error both leave it as it was.
    const auto clockAfter = [&](HttpMethod method, const char* body) {
        alwaysAnswer(FakeHttp::reply(body));
        start({method});
        time.run(100);
        return link.lastUpdatedAt;
    };
    EXPECT_EQ(clockAfter(HttpMethod::Get, R"({"updatedAt":"a"})"), "");
    EXPECT_EQ(clockAfter(HttpMethod::Put, R"({"updatedAt":"b"})"), "b");
    EXPECT_EQ(clockAfter(HttpMethod::Put, "{}"), "b");
    EXPECT_EQ(clockAfter(HttpMethod::Put, R"({"updatedAt":"c","error":"no"})"), "b");
}

/// A database server on loopback that answers every request in the same hostile way.
/// It says that the bytes are of no known kind, or they would be compressed, and the drips held back.
class HostileDatabaseTest : public testing::Test {
protected:
    static constexpr const char* NO_KIND = "application/octet-stream";

    void answer(const httplib::Server::Handler& handler) {
        server_.emplace(
            [&handler](httplib::Server& routes) { routes.Get(".*", handler).Post(".*", handler); });
    }

    std::vector<DatabaseResult<DatabaseReply>> run(DatabaseRequest request,
                                                   Millis deadline = DATABASE_DEADLINE) {
        DatabaseLink link{network_.http, network_.time.scheduler, {server_->origin(), "app", deadline}};
        std::vector<DatabaseResult<DatabaseReply>> results;
        // This replaces an error log set in the request, so that the failures are found in
        // `logged`.
        request.errorLog = [this](const DatabaseError& error) { logged.push_back(error); };
        const DatabaseQuery query(link, std::move(request),
                                  [&](const auto& result) { results.push_back(result); });
        // The query has to live until its result is in, so the wait happens in its scope.
        network_.runUntil([&] { return !results.empty(); });
        return results;
    }

    std::vector<DatabaseError> logged;

private:
    RealNetwork network_;
    std::optional<HostileServer> server_;
};

TEST_F(HostileDatabaseTest, ADrippingReplyFailsAtTheDeadlineAndIsTriedAgain) {
    // The whole reply would take 100 times 50 ms, or 5 s, so 300 ms end it after a few drips.
    constexpr Millis DEADLINE = 300;
    answer([](const httplib::Request&, httplib::Response& response) {
        response.set_chunked_content_provider(NO_KIND, [](std::size_t, httplib::DataSink& sink) {
            constexpr auto DRIP = std::chrono::milliseconds(50);
            constexpr int DRIPS = 100;
            // Each drip comes well within the idle time-out.
            for (int drop = 0; drop < DRIPS; ++drop) {
                std::this_thread::sleep_for(DRIP);
                // A failed write means that the client has hung up, so the server's thread need
                // not drip to the end.
                if (!sink.write(" ", 1)) {
                    return false;
                }
            }
            // Blanks before "{}" are valid JSON, so without the deadline this reply would count as
            // a success.
            sink.write("{}", 2);
            sink.done();
            return true;
        });
    });
    const auto results = run(
        {.method = HttpMethod::Post, .path = "/1/classes/Player", .data = "{}", .retryOnError = 1}, DEADLINE);

    ASSERT_EQ(results.size(), 1U);
    EXPECT_EQ(results[0].errorKind(), Kind::Lan);
    EXPECT_THAT(results[0].error().text, StartsWith("IO Error event "));
    // The first try and its one retry each ran into the deadline.
    EXPECT_EQ(logged.size(), 2U);
}

TEST_F(HostileDatabaseTest, ABottomlessReplyIsRefusedBeforeItIsBuilt) {
    constexpr std::size_t DEPTH = 8'000'000;
    // The text itself, and the copies of it on its way, take far less than the tree would.
    constexpr long ALLOWANCE_KB = 192 * 1024;
    // Building the tree before refusing it took about 2 s; refusing it as it opens takes a twentieth of that.
    constexpr Millis REFUSAL_LIMIT = 750;
    const std::string bottomless = std::string(DEPTH, '[') + std::string(DEPTH, ']');
    answer([&bottomless](const httplib::Request&, httplib::Response& response) {
        response.set_content(bottomless, NO_KIND);
    });
    const MemoryRise memory;
    const SystemClock clock;
    // The size limit is set to the 16,000,000 bytes of the text, so that only the depth can refuse
    // it.
    const auto results = run({.maxReplyBytes = bottomless.size()});
    const Millis took = clock.now();

    ASSERT_EQ(results.size(), 1U);
    EXPECT_EQ(results[0].error().text, "The reply nests too deep");
    memory.expectBelow(ALLOWANCE_KB);
    EXPECT_LT(took, REFUSAL_LIMIT);
}

/// Bytes that inflate to `size` zeros.
std::string deflated(std::size_t size) {
    const std::string zeros(size, '0');
    // compressBound() gives the room for the worst case. compress2() then sets length to what it
    // used, and the string is cut to that.
    uLongf length = compressBound(zeros.size());
    std::string packed(length, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &length, reinterpret_cast<const Bytef*>(zeros.data()),
              zeros.size(), Z_BEST_COMPRESSION);
    packed.resize(length);
    return packed;
}

TEST_F(HostileDatabaseTest, AReplyLongerThanWhatItHoldsNeedsFailsBeforeItIsRead) {
    std::string promoted = R"({"params":{"config_android":{"promoGames":["g")";
    // The loop makes about 14 MB of well-formed JSON, so its length is the only reason to refuse
    // it.
    for (int game = 0; game < 1'400'000; ++game) {
        promoted += ",\"g" + std::to_string(game) + "\"";
    }
    promoted += "]}}}";
    // 15 MiB of one repeated digit pack into a small fraction of that, so the limit has to count
    // the inflated bytes.
    const std::string bomb = deflated(std::size_t{15} << 20);
    answer([&](const httplib::Request& request, httplib::Response& response) {
        if (request.path == "/1/classes/Player") {
            response.set_content(bomb, NO_KIND);
            response.set_header("Content-Encoding", "deflate");
        } else {
            response.set_content(promoted, NO_KIND);
        }
    });
    for (const DatabaseRequest& request : {requests::fetchConfig(), requests::findBySocialId("fb")}) {
        const auto results = run(request);
        ASSERT_EQ(results.size(), 1U);
        EXPECT_EQ(results[0].errorKind(), Kind::Lan);
        EXPECT_THAT(results[0].error().text, HasSubstr("too large"));
    }
}

} // namespace
} // namespace lumora::test
