/*
 * Checks the backend that runs inside the game: what it keeps on disk, what it refuses, and which
 * requests it leaves to the network. Requests go through `call`, which also holds the backend to
 * answering later and not within `send`. Storage is real, in a temporary folder, so `restart` can
 * show what outlives the backend object. The network behind it is a fake that records what reaches
 * it.
 */
#include "platform/http/backend_origin.hpp"
#include "platform/log.hpp"
#include "standins/backend/embedded_backend.hpp"
#include "standins/backend/object_store.hpp"
#include "support/fake_http.hpp"
#include "support/paths.hpp"
#include "support/virtual_time.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

// How it answers the game's requests is tested beside the real server, in services/database_test.cpp.

namespace lumora::test {
namespace {

using Json = nlohmann::json;

class EmbeddedBackendTest : public testing::Test {
protected:
    EmbeddedBackendTest() { restart(); }

    void restart() {
        // `emplace` destroys the old backend before it builds the next, so two never have the same
        // file open.
        backend.emplace(EmbeddedBackend::Surroundings{network, time.scheduler, time.wallClock, reachability},
                        folder.path() / "backend.db", log);
    }

    HttpResponse call(HttpMethod method, const std::string& path, const std::string& body = {}) {
        std::optional<HttpResponse> response;
        backend->send(lifetime, {.method = method, .url = std::string(EMBEDDED_ORIGIN) + path, .body = body},
                      [&](const HttpResponse& answer) { response = answer; });
        // Callers may rely on `send` returning first. One step of virtual time must then be
        // enough, or `value` throws.
        EXPECT_FALSE(response) << "answered before the call returned";
        time.run(1);
        return response.value();
    }

    Json rows(const std::string& className) {
        // The limit has to stay above the number of rows a test writes, or the counts would be cut
        // short.
        return Json::parse(call(HttpMethod::Get, "/1/classes/" + className + "?limit=9999").body)
            .at("results");
    }

    VirtualTime time;
    FakeHttp network{time.scheduler};
    Reachability reachability;
    TempDir folder;
    Log log;
    // Declared after all that it refers to, so it is destroyed before them.
    std::optional<EmbeddedBackend> backend;
    Lifetime lifetime;
};

TEST_F(EmbeddedBackendTest, KeepsPlayersOverARestartButOnlyTheNewestEventRows) {
    constexpr int KEPT = backend::ObjectStore::EVENT_ROWS_KEPT;
    for (int index = 0; index < KEPT + 2; ++index) {
        for (const std::string className : {"Player", "Errors"}) {
            call(HttpMethod::Post, "/1/classes/" + className, Json{{"index", index}}.dump());
        }
    }
    restart();

    EXPECT_EQ(rows("Player").size(), KEPT + 2U);
    EXPECT_EQ(rows("Errors").size(), std::size_t{KEPT});
    // Indices 0 and 1, the two oldest, have been dropped.
    EXPECT_EQ(rows("Errors").front()["index"], 2);
}

TEST_F(EmbeddedBackendTest, RefusesMalformedRequestsAndWritesNothing) {
    // In turn: broken JSON, JSON that is not an object, a field named `length`, and an increment
    // without an amount.
    for (const char* body : {"{", "[]", R"({"a":1,"length":1})", R"({"a":{"__op":"Increment"}})"}) {
        EXPECT_EQ(call(HttpMethod::Post, "/1/classes/Player", body).status, 400) << body;
    }
    EXPECT_EQ(call(HttpMethod::Post, "/1/batch", R"({"requests":[7]})").status, 400);
    EXPECT_EQ(call(HttpMethod::Post, "/analytic/", "data=").status, 400);
    EXPECT_EQ(call(HttpMethod::Get, "/").status, 400);
    // A refused request must not leave a row behind.
    EXPECT_TRUE(rows("Player").empty());
}

TEST_F(EmbeddedBackendTest, LeavesOtherAddressesToTheNetworkAndFailsOffline) {
    backend->send(lifetime, {.url = "http://embedded.invalid.example.org/1/config"}, [](const auto&) {});
    EXPECT_TRUE(call(HttpMethod::Get, "/1/config").ok());
    // Only the foreign address was passed on; the backend answered the config request itself.
    EXPECT_EQ(network.requests.size(), 1U);

    reachability.setOnline(false);
    // The embedded backend needs no network, yet it must fail like a real server when the device
    // is offline.
    EXPECT_EQ(call(HttpMethod::Get, "/1/config").failure, HttpFailure::Network);
}

} // namespace
} // namespace lumora::test
