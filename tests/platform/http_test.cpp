/*
 * Runs the curl client against real servers on this machine and checks redirects, limits, TLS and
 * requests whose owner goes away. The server of CurlTest listens on its own thread, while settle()
 * drives the client from the test's thread and then runs the virtual scheduler that delivers
 * answers. Handlers run on server threads, so what they record is guarded by a mutex. The
 * reachability probe is tested apart, on a fake client and virtual time.
 */
#include "platform/curl/curl_http_client.hpp"
#include "platform/http/reachability_probe.hpp"
#include "platform/text/url.hpp"
#include "support/fake_http.hpp"
#include "support/hostile_server.hpp"
#include "support/virtual_time.hpp"

#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <future>
#include <map>
#include <mutex>

namespace lumora {
namespace {

using httplib::Request;
using httplib::Response;

class CurlTest : public testing::Test {
protected:
    CurlTest() {
        // Keeps a proxy set in the environment from taking the requests to the local server.
        setenv("no_proxy", "127.0.0.1", 1);
        const auto echo = [this](const Request& request, Response& response) {
            const std::scoped_lock seeing(seenLock_);
            bodiesSeen_.push_back(request.get_header_value("Host") + " " + request.body);
            // An unusual status, by which the tests tell the echo's answer from an ordinary 200.
            response.status = 418;
            response.set_header("X-Seen", request.method + " " + request.get_header_value("X-Key"));
            response.set_content(request.body, "application/octet-stream");
        };
        server_.Get("/echo", echo).Post("/echo", echo).Put("/echo", echo);
        server_.Get("/large", [](const Request&, Response& response) { response.body.assign(5000, 'x'); });
        // Blocks its server thread until the destructor sets the promise.
        server_.Get("/stall", [this](const Request&, Response&) { released_.wait(); });
        const auto go = [](const Request& request, Response& response) {
            const std::string status = request.get_param_value("status");
            response.set_redirect(request.get_param_value("to"), status.empty() ? 302 : std::stoi(status));
        };
        server_.Get("/go", go).Post("/go", go).Put("/go", go);
        // Binding comes before listening, so the port is known here and requests can be addressed
        // to it.
        origin = "http://127.0.0.1:" + std::to_string(server_.bind_to_any_port("127.0.0.1"));
        listener_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) {
            std::this_thread::yield();
        }
    }

    // The order matters. The client goes first, then the handlers blocked in /stall are released,
    // since the server could not finish while they wait. The thread must be joined before its
    // destruction, which would otherwise end the program.
    ~CurlTest() override {
        http.reset();
        release_.set_value();
        server_.stop();
        listener_.join();
    }

    void settle() {
        while (!http->idle()) {
            http->waitForActivity(5);
        }
        // The client being idle is not enough: a finished answer reaches its callback through the
        // scheduler.
        time.run(1);
    }

    HttpResponse fetch(HttpRequest request) {
        std::vector<HttpResponse> answers;
        http->send(life, std::move(request), [&](const HttpResponse& answer) { answers.push_back(answer); });
        // The callback must not run inside send(), even for a request that fails at once.
        EXPECT_TRUE(answers.empty());
        settle();
        EXPECT_EQ(answers.size(), 1U);
        // at() throws when no answer came, as the failed expectation above does not stop the test.
        return answers.at(0);
    }

    /// "HOST BODY" of each request that reached the echo.
    std::vector<std::string> bodiesSeen() {
        const std::scoped_lock seeing(seenLock_);
        return bodiesSeen_;
    }

    test::VirtualTime time;
    std::optional<CurlHttpClient> http{time.scheduler};
    Lifetime life;
    std::string origin;

private:
    std::mutex seenLock_;
    std::vector<std::string> bodiesSeen_;
    httplib::Server server_;
    std::thread listener_;
    std::promise<void> release_;
    // Must stay below release_, from which it is made, since members are initialised in the order
    // of declaration.
    std::shared_future<void> released_ = release_.get_future();
};

TEST_F(CurlTest, CarriesBinaryBodiesAndHeadersEvenWithAnErrorStatus) {
    // The length is given because the text would otherwise end at its zero byte.
    const std::string body("a\0\xFF", 3);
    for (const auto& [method, seen] : {std::pair{HttpMethod::Post, "POST k"}, {HttpMethod::Put, "PUT k"}}) {
        const auto answer = fetch({method, origin + "/echo", {{"X-Key", "k"}}, body});
        EXPECT_FALSE(answer.failure);
        EXPECT_EQ(answer.status, 418);
        EXPECT_EQ(answer.body, body);
        EXPECT_EQ(findHeader(answer.headers, "x-seen"), seen);
    }
}

TEST_F(CurlTest, FollowsARedirectWithinTheWeb) {
    const auto answer = fetch({.url = origin + "/go?to=/large"});
    EXPECT_TRUE(answer.ok());
    EXPECT_EQ(answer.body.size(), 5000U);
    // The headers are those of the last answer, not of the redirect before it.
    EXPECT_FALSE(findHeader(answer.headers, "Location"));
}

// The database never redirects: a write that followed would land as another method, or without its body.
TEST_F(CurlTest, AWriteFollowsNoRedirectAndWhatARequestCarriesStaysWithItsServer) {
    std::mutex strayLock;
    std::vector<std::string> strays;
    const test::HostileServer otherPort([&](httplib::Server& routes) {
        const auto note = [&](const Request& request, Response& response) {
            const std::scoped_lock noting(strayLock);
            strays.push_back(request.method + " " + request.get_header_value("X-Key") + request.body);
            response.status = 418;
        };
        routes.Get("/echo", note).Post("/echo", note).Put("/echo", note);
    });
    using enum HttpMethod;
    const std::string port = origin.substr(origin.rfind(':'));
    // The same server under another host name; the next address keeps the host and changes the
    // port. Each difference alone makes another origin.
    const std::string otherHost = "http://localhost" + port + "/echo";
    const std::string otherPortEcho = otherPort.origin() + "/echo";
    const HttpHeaders key{{"X-Key", "k"}};
    // A POST or PUT is not followed, even to the same server, nor is a GET with a body. A
    // confidential GET is followed within its own origin, and a plain one anywhere, with its
    // header.
    const struct {
        HttpMethod method;
        HttpHeaders headers;
        bool confidential;
        std::string body;
        std::string to;
        bool followed;
    } cases[] = {
        {Post, {}, false, "secret", otherHost, false}, {Post, {}, false, "secret", otherPortEcho, false},
        {Post, {}, false, "own", "/echo", false},      {Put, {}, false, "own", "/echo", false},
        {Get, {}, false, "secret", "/echo", false},    {Get, key, true, "", otherHost, false},
        {Get, key, true, "", otherPortEcho, false},    {Get, key, true, "", "/echo", true},
        {Get, {}, false, "", otherHost, true},         {Get, {}, false, "", otherPortEcho, true},
        {Get, key, false, "", otherPortEcho, true},
    };
    for (const char* status : {"301", "302", "303", "307", "308"}) {
        for (const auto& [method, headers, confidential, body, to, followed] : cases) {
            SCOPED_TRACE(testing::Message()
                         << status << " " << to << " " << body << headers.size() << confidential);
            // Encoded, so that the whole target stays one value of the query.
            const auto go = origin + "/go?status=" + status + "&to=" + percentEncode(to);
            HttpRequest request{method, go, headers, body};
            request.confidential = confidential;
            const auto answer = fetch(request);
            EXPECT_EQ(answer.failure, followed ? std::nullopt : std::optional(HttpFailure::Security));
            // 418 shows that the echo was reached at the end of the redirect; a refused one gives
            // no status, not even that of the redirect.
            EXPECT_EQ(answer.status, followed ? 418 : 0);
        }
    }
    // A body would stand after the space, so this proves that neither "secret" nor "own" arrived.
    for (const auto& seen : bodiesSeen()) {
        EXPECT_TRUE(seen == "127.0.0.1" + port + " " || seen == "localhost" + port + " ") << seen;
    }
    const std::scoped_lock noting(strayLock);
    // Two cases lead a GET to the other port, one without the key and one with it, and each runs
    // with five status codes. Sorting removes the dependence on arrival order.
    std::vector<std::string> expected(5, "GET ");
    expected.insert(expected.end(), 5, "GET k");
    std::ranges::sort(strays);
    EXPECT_EQ(strays, expected);
}

TEST(CurlOverTls, NeverFollowsARedirectFromHttpsToHttp) {
    const test::HostileServer plain([](httplib::Server& routes) {
        routes.Get("/",
                   [](const Request&, Response& response) { response.set_content("clear", "text/plain"); });
    });
    const test::HostileServer secure(
        [&plain](httplib::Server& routes) {
            routes.Get("/down", [&plain](const Request&, Response& response) {
                response.set_redirect(plain.origin() + "/");
            });
            routes.Get("/around", [](const Request&, Response& response) { response.set_redirect("/"); });
            routes.Get("/", [](const Request&, Response& response) {
                response.set_content("secret", "text/plain");
            });
        },
        test::HostileServer::Scheme::Https);
    test::RealNetwork network(secure.certificatePem());
    const Lifetime life;
    std::map<std::string, HttpResponse> answers;
    // A scheme is the same in any case.
    const std::string origins[] = {secure.origin(),
                                   "HTTPS" + secure.origin().substr(std::string("https").size())};
    // Two spellings of the origin and two paths make the four answers awaited below, each stored
    // under its full address.
    for (const auto& origin : origins) {
        for (const std::string path : {"/around", "/down"}) {
            network.http.send(
                life, {.url = origin + path},
                [&, path = origin + path](const HttpResponse& answer) { answers[path] = answer; });
        }
    }
    ASSERT_TRUE(network.runUntil([&] { return answers.size() == 4; }));
    for (const auto& origin : origins) {
        SCOPED_TRACE(origin);
        EXPECT_EQ(answers[origin + "/around"].body, "secret");
        EXPECT_EQ(answers[origin + "/down"].failure, HttpFailure::Security);
        // The text of the plain server must not appear, nor anything of the redirect.
        EXPECT_TRUE(answers[origin + "/down"].body.empty());
    }
}

TEST_F(CurlTest, TellsWhyNoAnswerCame) {
    using enum HttpFailure;
    // The two file addresses test the direct way and the way through a redirect. The line break in
    // a header value would smuggle in a second header. /large sends 5000 bytes, one more than
    // allowed. The last /stall case has a distant idle timeout, so it is the limit on the whole
    // request that ends it.
    const std::pair<HttpRequest, HttpFailure> cases[] = {
        {{.url = "file:///etc/passwd"}, Security},
        {{.url = origin + "/go?to=file:///etc/passwd"}, Security},
        {{.url = origin + "/echo", .headers = {{"X-Key", "k\r\nX-Evil: 1"}}}, Security},
        {{.url = origin + "/large", .maxResponseBytes = 4999}, TooLarge},
        {{.url = origin + "/stall", .idleTimeout = 20}, TimedOut},
        {{.url = origin + "/stall", .idleTimeout = MS_PER_DAY, .timeLimit = 20}, TimedOut},
        {{.url = "http://127.0.0.1:1/"}, Network},
    };
    for (const auto& [request, failure] : cases) {
        const auto answer = fetch(request);
        EXPECT_EQ(answer.failure, failure) << request.url;
        EXPECT_TRUE(answer.body.empty());
        // An answer over its cap still tells whether the server took the request.
        EXPECT_EQ(answer.status, failure == TooLarge ? 200 : 0) << request.url;
    }
}

TEST_F(CurlTest, ARequestEndsSilentlyWithItsOwner) {
    auto owner = std::make_unique<Lifetime>();
    http->send(*owner, {.url = origin + "/stall"}, [](const HttpResponse&) { FAIL(); });
    // Lets the request get under way, so that an open transfer is what the owner's end has to
    // stop.
    http->waitForActivity(5);
    owner.reset();
    settle();

    // Even when its answer is here already.
    http->send(life, {.url = "nonsense"}, [](const HttpResponse&) { FAIL(); });
    // Collects the failure without running the scheduler, so the callback is due but not yet
    // called when renew() ends the old lifetime.
    http->waitForActivity(0);
    life.renew();
    settle();
}

TEST(ReachabilityProbe, ReportsOnlyChangesAndTakesAnyStatusForOnline) {
    test::VirtualTime time;
    test::FakeHttp http(time.scheduler);
    Reachability reachability(false);
    const Lifetime life;
    std::vector<bool> changes;
    reachability.changed.connect(life, [&](bool online) { changes.push_back(online); });

    // A 403 is still an answer from the server, so it counts as online.
    const auto refuse = [](const HttpRequest&) { return test::FakeHttp::reply("", 403); };
    http.server = refuse;
    const ReachabilityProbe probe(reachability, http, time.scheduler, "http://server");
    time.run(2 * MS_PER_MINUTE);
    // Without a server function no answer comes, and the probe reports offline within two minutes.
    http.server = nullptr;
    time.run(2 * MS_PER_MINUTE);
    http.server = refuse;
    time.run(15 * MS_PER_SECOND);
    // Three entries for the three turns: starting from offline, repeated probes with the same
    // result add nothing.
    EXPECT_EQ(changes, (std::vector{true, false, true}));
}

} // namespace
} // namespace lumora
