/*
 * Follows analytics rows from logEvent() through the stored cache to the upload and its answer. A
 * fake HTTP keeps the requests, so a test advances the clock, logs an event, reads the form that
 * went out and answers it with confirm(). restart() puts a new sink over the same storage, as a
 * new run of the game would. The last two tests send to a real server on loopback and to the
 * embedded back end instead.
 */
#include "platform/cosmetic_random.hpp"
#include "platform/storage/memory_storage.hpp"
#include "platform/text/md5.hpp"
#include "platform/text/url.hpp"
#include "services/analytics/analytics_tallymark.hpp"
#include "support/real_network.hpp"
#include "support/test_database.hpp"

#include <gmock/gmock.h>
#include <httplib.h>

#include <thread>

namespace lumora::test {
namespace {

using Json = nlohmann::json;
using testing::ElementsAre;

constexpr const char* KEY = "0123456789abcdefghij";
/// 5 March 2017, 06:07:03 UTC.
constexpr Instant START = 1'488'694'023'000;

class AnalyticsUploadTest : public testing::Test {
protected:
    AnalyticsUploadTest() { restart(); }

    void restart(AnalyticsEndpoint endpoint = {"https://stats.invalid", KEY}) {
        sink.emplace(AnalyticsQuery::Link{http, time.scheduler, wallClock, std::move(endpoint)}, storage,
                     network, random);
    }

    /// Late enough after the last upload to start the next.
    void logLater(AnalyticsEvent event) {
        time.run(AnalyticsTallymark::SEND_TIMEOUT + 1);
        sink->logEvent(std::move(event));
    }

    void confirm(const HttpResponse& response = FakeHttp::reply("{}")) {
        http.answerLast(response);
        time.run(1);
    }

    [[nodiscard]] std::string formField(const std::string& name) const {
        const FormFields fields = decodeForm(http.requests.at(http.requests.size() - 1).body);
        return std::map(fields.begin(), fields.end()).at(name);
    }

    // A lone row goes as saveItem with the row itself as the data, and several go as saveArray
    // under "array"; this answers a list for both.
    [[nodiscard]] Json sentRows() const {
        const Json data = Json::parse(formField("data"));
        return formField("method") == "saveArray" ? data.at("array") : Json::array({data});
    }

    [[nodiscard]] std::vector<std::string> sentNames() const {
        std::vector<std::string> names;
        std::ranges::transform(sentRows(), std::back_inserter(names),
                               [](const Json& row) { return row["event"]; });
        return names;
    }

    VirtualTime time;
    // The zone is three hours ahead of UTC, so a row logged at START reads 09:07:03.
    VirtualWallClock wallClock{time.clock, START, 3 * MS_PER_HOUR};
    FakeHttp http{time.scheduler};
    MemoryStorage storage;
    Reachability network;
    CosmeticRandom random{1};
    std::optional<AnalyticsTallymark> sink;
};

TEST_F(AnalyticsUploadTest, RowsKeepTheCircumstancesOfTheirEventOverARestart) {
    sink->setVersion(VersionType::Products, 7);
    sink->startSession("release");
    // Numbers are rounded with halves going up: 2.5 becomes 3 and -2.5 becomes -2. ABSENT and the
    // empty text leave their columns out, while 0 keeps its column.
    sink->logEvent({"A", {2.5, ABSENT, -2.5, 0}, {"", "two"}});
    time.run(1500);
    sink->endSession(4);
    EXPECT_TRUE(http.requests.empty());

    restart();
    sink->startSession("release");
    // The new sink is told no product version, so the 7 in row A comes from the cache. The user id
    // is set only now and still appears in A, so it is added after the row was logged.
    sink->setUserId("player");
    logLater({"B"});

    EXPECT_THAT(sentNames(), ElementsAre("SESSION_START", "A", "SESSION_END", "SESSION_START", "B"));
    const Json rows = sentRows();
    const std::string session = rows[0]["sessionId"];
    EXPECT_THAT(session, testing::MatchesRegex("1488694023000[0-9]{3}"));
    EXPECT_EQ(rows[1], (Json{{"event", "A"},
                             {"updatedAt", "2017-03-05 09:07:03"},
                             {"sessionId", session},
                             {"version", 0},
                             {"versionConfig", 0},
                             {"versionProducts", 7},
                             {"versionLevels", 0},
                             {"param0i", 3},
                             {"param2i", -2},
                             {"param3i", 0},
                             {"param1s", "two"},
                             {"platform", 1},
                             {"userId", "player"}}));
    // The session lasted 1500 ms, and 1.5 s rounds up to 2. The 4 is what endSession() was given.
    EXPECT_EQ(rows[2]["param0i"], 2);
    EXPECT_EQ(rows[2]["param1i"], 4);
    EXPECT_NE(rows[4]["sessionId"], session);
}

TEST_F(AnalyticsUploadTest, RowsLeaveTheCacheOnlyWhenTheServerHasConfirmedThem) {
    // No answer, an answer that is not JSON, an error text and a status of 500 each leave the rows
    // in the cache, so the uploads grow from 1 to 4 rows.
    const HttpResponse failures[] = {FakeHttp::failure(), FakeHttp::reply("<html>"),
                                     FakeHttp::reply(R"({"error":"no"})"), FakeHttp::reply("{}", 500)};
    std::size_t logged = 0;
    for (const HttpResponse& failure : failures) {
        logLater({"A"});
        EXPECT_EQ(sentRows().size(), ++logged);
        confirm(failure);
    }
    logLater({"A"});
    logLater({"B"});
    EXPECT_EQ(http.requests.size(), logged + 1) << "a second upload began beside the first";
    // An empty error text counts as success. It confirms the five rows A that were in flight; B
    // was logged after they went out, so it stays and goes with C.
    confirm(FakeHttp::reply(R"({"error":""})"));

    logLater({"C"});
    EXPECT_THAT(sentNames(), ElementsAre("B", "C"));
}

TEST_F(AnalyticsUploadTest, AnAnswerThatCannotBeReadSendsTheSameRowsNoMoreThanThreeTimes) {
    const auto overCap = [](int status) {
        HttpResponse answer = FakeHttp::failure(HttpFailure::TooLarge);
        answer.status = status;
        return answer;
    };
    // False marks an answer with status 200 that could not be read, for which repeats are limited:
    // A goes out with the uploads of A, B and C and is dropped after the third. The other failures
    // keep every row, even after four tries.
    const std::pair<HttpResponse, bool> answers[] = {{overCap(200), false},
                                                     {overCap(502), true},
                                                     {FakeHttp::reply("<html>"), false},
                                                     {FakeHttp::failure(), true},
                                                     {FakeHttp::reply("<html>", 502), true},
                                                     {FakeHttp::reply(R"({"error":"busy"})"), true}};
    for (const auto& [answer, kept] : answers) {
        SCOPED_TRACE(answer.status);
        // The cache is emptied before the new sink reads it, so that no rows come over from the
        // case before.
        storage = {};
        restart();
        for (const char* name : {"A", "B", "C", "D"}) {
            logLater({name});
            confirm(answer);
        }
        logLater({"E"});
        const auto sent = kept ? std::vector<std::string>{"A", "B", "C", "D", "E"}
                               : std::vector<std::string>{"B", "C", "D", "E"};
        EXPECT_EQ(sentNames(), sent);
        confirm();
    }
}

TEST_F(AnalyticsUploadTest, QuittingNeitherLosesRowsInFlightNorRepeatsConfirmedOnes) {
    sink->startSession("release");
    logLater({"A"});
    // The upload of the first two rows is still unanswered here, so endSession() must store them
    // too. The new sink then sends them again, followed by both SESSION_END rows.
    sink->endSession(5);
    restart();
    time.run(3000);
    sink->endSession(5);
    EXPECT_THAT(sentNames(), ElementsAre("SESSION_START", "A", "SESSION_END", "SESSION_END"));

    confirm();
    restart();
    logLater({"B"});
    // saveItem means that B went alone: the confirmed rows had left the storage without another
    // endSession().
    EXPECT_EQ(formField("method"), "saveItem");
}

TEST_F(AnalyticsUploadTest, KeepsTheNewestThousandAndSendsTheOldestFifty) {
    network.setOnline(false);
    for (int index = 0; index < 1005; ++index) {
        sink->logEvent({"A", {index}});
    }
    // This is the 1006th event, so 0 to 5 have been dropped from the cache of a thousand.
    logLater({"A", {1005}});
    EXPECT_TRUE(http.requests.empty());
    EXPECT_EQ(storage.flushCount(), 0);

    network.setOnline(true);
    // B pushes out event 6 as well, so the upload holds 7 to 56.
    sink->logEvent({"B"});
    ASSERT_EQ(sentRows().size(), 50U);
    EXPECT_EQ(sentRows()[0]["param0i"], 7);

    // This pushes a row that is in flight out of the full cache, which must not cost one that is not.
    sink->logEvent({"C"});
    // C has pushed out 7, so the answer may remove only the 49 rows from 8 to 56. Removing 50
    // would lose 57.
    confirm();
    logLater({"D"});
    EXPECT_EQ(sentRows()[0]["param0i"], 57);
}

TEST_F(AnalyticsUploadTest, AQueryRetriesOnlyWhatItWasToldTo) {
    using enum AnalyticsQuery::Retry;
    for (const auto& [retry, expected] :
         {std::pair{Never, 1U}, {OnTransportFailure, 2U}, {OnAnyFailure, 3U}}) {
        // In order: a transport failure, an answer that cannot be read, a success. Never ends at
        // the first, OnTransportFailure at the second and OnAnyFailure at the third, and each
        // calls back once, at its end.
        const HttpResponse replies[] = {FakeHttp::failure(), FakeHttp::reply("?"), FakeHttp::reply("{}")};
        unsigned sent = 0;
        int answers = 0;
        http.server = [&](const HttpRequest&) { return replies[sent++]; };
        const AnalyticsQuery query(
            {http, time.scheduler, wallClock, {}}, {.rows = {{.event = {"A"}}}},
            [&](const auto&) { ++answers; }, retry);
        time.run(MS_PER_MINUTE);
        EXPECT_EQ(sent, expected);
        EXPECT_EQ(answers, 1);

        // An answer over its cap would come back as long.
        sent = 0;
        answers = 0;
        http.server = [&](const HttpRequest&) {
            ++sent;
            return FakeHttp::failure(HttpFailure::TooLarge);
        };
        const AnalyticsQuery tooLong(
            {http, time.scheduler, wallClock, {}}, {.rows = {{.event = {"A"}}}},
            [&](const auto&) { ++answers; }, retry);
        time.run(MS_PER_MINUTE);
        EXPECT_EQ(sent, 1U);
        EXPECT_EQ(answers, 1);
    }
}

TEST_F(AnalyticsUploadTest, AServerOnTheNetworkCanVerifyTheSignature) {
    std::vector<bool> verdicts;
    httplib::Server server;
    server.Post("/analytic/", [&](const httplib::Request& request, httplib::Response& response) {
        // The hash is the MD5 of the decoded data with the key appended, so it matches only if the
        // form encoding brings back the very same bytes.
        verdicts.push_back(request.get_param_value("table") == "release" &&
                           request.get_param_value("hash") == md5Hex(request.get_param_value("data") + KEY));
        response.set_content(verdicts.back() ? "{}" : R"({"error":"bad hash"})", "application/json");
    });
    const std::string origin = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
    std::jthread serving([&] { server.listen_after_bind(); });

    http.server = exchangeNow;
    for (const char* key : {"another key", KEY}) {
        restart({origin, key});
        sink->startSession("release");
        logLater({"A", {}, {"ёж & co = 100% + \"1\""}});
        EXPECT_EQ(http.requests.back().body.find(KEY), std::string::npos);
    }
    // Without stop() the serving thread would not return. verdicts is read after join(), since the
    // handler fills it while the server runs.
    server.stop();
    serving.join();
    EXPECT_THAT(verdicts, ElementsAre(false, true));
}

TEST_F(AnalyticsUploadTest, WithNoAddressSetTheEmbeddedBackEndTakesTheRows) {
    TestDatabase embedded(time);
    AnalyticsTallymark local({embedded, time.scheduler, wallClock, analyticsEndpoint(Settings())}, storage,
                             network, random);
    local.startSession("release");
    for (const char* name : {"A", "B"}) {
        time.run(3000);
        local.logEvent({name});
    }
    const Json rows = embedded.rows(std::string(EmbeddedBackend::ANALYTICS_CLASS));
    // SESSION_START, A and B have all arrived, each held under "row".
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_EQ(rows[2]["row"]["event"], "B");
}

} // namespace
} // namespace lumora::test
