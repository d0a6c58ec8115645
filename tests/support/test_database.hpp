#pragma once

#include "platform/http/backend_origin.hpp"
#include "services/database/database.hpp"
#include "standins/backend/embedded_backend.hpp"
#include "support/fake_http.hpp"
#include "support/parse_server.hpp"
#include "support/virtual_time.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>

namespace lumora::test {

enum class Backend { Embedded, ParseServer };

/// What goes wrong with one request.
enum class Fault {
    None,
    /// The server never sees it.
    LoseRequest,
    /// The server never sees it either: a 500 without an `error` member.
    ServerError,
    /// The server carries it out, and the connection breaks.
    LoseReply,
    /// The server carries it out, and half the reply arrives.
    GarbleReply,
    /// The server carries it out, and the reply takes `TestDatabase::DELAY`.
    DelayReply,
};

/// An empty database of either kind, behind a network that the test can spoil. Both answer on virtual time,
/// at the next turn, so a test only lets time run.
class TestDatabase final : public HttpClient {
public:
    using Json = nlohmann::json;
    static constexpr Millis DELAY = 20 * MS_PER_SECOND;

    /// Asked about every request, unless faults are queued.
    std::function<Fault(const HttpRequest&)> fault;
    /// The faults of the next requests, in order.
    std::deque<Fault> nextFaults;
    /// When set, it rewrites the text of every reply that the server gives, as a hostile server would.
    std::function<std::string(std::string body)> tamper;
    /// When set, it carries each request to `spoil` and the answer back.
    std::function<HttpResponse(const HttpRequest&, Fault)> wire;
    /// All that was sent, oldest first.
    std::vector<HttpRequest> requests;

    explicit TestDatabase(VirtualTime& time, Backend backend = Backend::Embedded) : time_(time) {
        if (backend == Backend::ParseServer) {
            parseServer_.emplace();
        }
    }

    /// `Database client(server, time.scheduler, server.address())` is one device.
    [[nodiscard]] DatabaseAddress address() const {
        return parseServer_ ? ParseServer::address() : DatabaseAddress{std::string(EMBEDDED_ORIGIN), "test"};
    }

    /// Serves a document, such as a newer configuration, and answers its address.
    std::string host(const std::string& name, std::string content) {
        const std::string url = "https://files.invalid/" + name;
        documents_[url] = std::move(content);
        return url;
    }

    // What an operator can do, at once and without faults.
    std::string create(const std::string& className, const Json& columns) {
        return operate(HttpMethod::Post, "/1/classes/" + className, columns).at("objectId");
    }
    void update(const std::string& className, const std::string& id, const Json& changes) {
        operate(HttpMethod::Put, "/1/classes/" + className + "/" + id, changes);
    }
    void remove(const std::string& className, const std::string& id) {
        const Json operation{{"method", "DELETE"}, {"path", "/1/classes/" + className + "/" + id}};
        operate(HttpMethod::Post, "/1/batch", {{"requests", Json::array({operation})}});
    }
    void setConfig(const Json& params) { operate(HttpMethod::Put, "/1/config", {{"params", params}}); }
    Json row(const std::string& className, const std::string& id) {
        return operate(HttpMethod::Get, "/1/classes/" + className + "/" + id);
    }
    Json rows(const std::string& className) {
        return operate(HttpMethod::Get, "/1/classes/" + className + "?limit=5000").at("results");
    }

    void send(const Lifetime& owner, HttpRequest request, Callback callback) override {
        requests.push_back(request);
        const Fault chosen = faultOf(request);
        const double delay = chosen == Fault::DelayReply ? DELAY : 0;
        time_.scheduler.after(owner, delay,
                              [callback, response = wire ? wire(request, chosen) : spoil(request, chosen)] {
                                  callback(response);
                              });
    }

    /// The answer to that request when that fault befalls it.
    HttpResponse spoil(const HttpRequest& request, Fault chosen) {
        if (chosen == Fault::LoseRequest) {
            return FakeHttp::failure();
        }
        if (chosen == Fault::ServerError) {
            return FakeHttp::reply(R"({"code":1,"message":"Internal server error."})", 500);
        }
        HttpResponse response = serve(request);
        if (tamper) {
            response.body = tamper(std::move(response.body));
        }
        if (response.body.size() > request.maxResponseBytes) {
            // As the HTTP client cuts it off.
            return FakeHttp::failure(HttpFailure::TooLarge);
        }
        if (chosen == Fault::GarbleReply) {
            response.body.resize(response.body.size() / 2);
        }
        return chosen == Fault::LoseReply ? FakeHttp::failure() : response;
    }

private:
    Fault faultOf(const HttpRequest& request) {
        if (nextFaults.empty()) {
            return fault ? fault(request) : Fault::None;
        }
        const Fault next = nextFaults.front();
        nextFaults.pop_front();
        return next;
    }

    HttpResponse serve(const HttpRequest& request) {
        if (const auto document = documents_.find(request.url); document != documents_.end()) {
            return FakeHttp::reply(document->second);
        }
        if (parseServer_ && request.url.starts_with(address().origin + "/")) {
            return exchangeNow(request);
        }
        HttpResponse response = FakeHttp::failure();
        const Lifetime exchange;
        embedded_.send(exchange, request, [&](const HttpResponse& answer) { response = answer; });
        inner_.scheduler.runDue();
        return response;
    }

    Json operate(HttpMethod method, const std::string& path, const Json& body = {}) {
        const HttpResponse response = serve({.method = method,
                                             .url = address().origin + path,
                                             .headers = ParseServer::operatorHeaders(),
                                             .body = body.is_null() ? "" : body.dump()});
        if (!response.ok()) {
            throw std::runtime_error(path + ": " + response.error + response.body);
        }
        return Json::parse(response.body);
    }

    VirtualTime& time_;
    VirtualTime inner_;
    FakeHttp nowhere_{inner_.scheduler};
    Reachability reachability_;
    EmbeddedBackend embedded_{{nowhere_, inner_.scheduler, time_.wallClock, reachability_}};
    std::optional<ParseServer> parseServer_;
    std::map<std::string, std::string> documents_;
};

/// The base of a suite that runs against both databases:
///
///     class Coins : public BothDatabases { ... };
///     INSTANTIATE_TEST_SUITE_P(Both, Coins, bothBackends(), backendName);
class BothDatabases : public testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        if (GetParam() == Backend::ParseServer && !ParseServer::running()) {
            ASSERT_NE(environment("CI"), "true") << "CI must run the tests through server/with-server.sh";
            GTEST_SKIP() << "no Parse Server: run the tests through server/with-server.sh";
        }
    }

    VirtualTime time;
    TestDatabase server{time, ParseServer::running() ? GetParam() : Backend::Embedded};
};

[[nodiscard]] inline auto bothBackends() {
    return testing::Values(Backend::Embedded, Backend::ParseServer);
}

inline void PrintTo(Backend backend, std::ostream* out) {
    *out << (backend == Backend::Embedded ? "Embedded" : "ParseServer");
}

[[nodiscard]] inline std::string backendName(const testing::TestParamInfo<Backend>& info) {
    return testing::PrintToString(info.param);
}

} // namespace lumora::test
