/*
 * Gives tests a Parse Server to themselves, set up from environment variables. Constructing the
 * object blocks on an exclusive file lock, then wipes classes and config through the server's REST
 * interface, so the wipe can't touch a test that still holds the lock. Requests go over the real
 * network and carry the master key, which is read afresh from its file for each set of headers.
 */
#pragma once

#include "services/database/database_query.hpp"
#include "support/real_network.hpp"

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace lumora::test {

// An unset variable reads as an empty string, which is how running() tells that there is no
// server.
[[nodiscard]] inline std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

/// One test's turn at the throw-away server of server/with-server.sh. Tests run side by side, so each takes
/// a lock for as long as it lasts, and begins by emptying the database.
class ParseServer {
public:
    [[nodiscard]] static bool running() { return !address().origin.empty(); }

    [[nodiscard]] static DatabaseAddress address() {
        return {environment("LUMORA_TEST_DATABASE_URL"), environment("LUMORA_APP_ID")};
    }

    [[nodiscard]] static HttpHeaders operatorHeaders() {
        return {{"X-Parse-Application-Id", address().applicationId},
                {"X-Parse-Master-Key", masterKey()},
                {"Content-Type", "application/json"}};
    }

    // If the file can't be opened, lock_ is -1, so flock fails and the constructor throws before
    // anything is deleted. Otherwise flock waits for as long as another holder keeps its
    // descriptor open.
    ParseServer() : lock_(open(environment("LUMORA_TEST_DATABASE_LOCK").c_str(), O_CREAT | O_RDWR, 0600)) {
        if (flock(lock_, LOCK_EX) != 0) {
            throw std::runtime_error("cannot lock the test database");
        }
        dropClasses();
        dropConfig();
    }
    // Closing the descriptor gives up the lock; a copy would close the same one twice, hence the
    // deleted copies.
    ~ParseServer() { close(lock_); }
    ParseServer(const ParseServer&) = delete;
    ParseServer& operator=(const ParseServer&) = delete;

private:
    using Json = nlohmann::json;

    /// The key stays in the file that the server reads it from, and reaches no environment.
    [[nodiscard]] static std::string masterKey() {
        std::ifstream file(environment("LUMORA_TEST_DATABASE_KEY_FILE"));
        std::string key;
        file >> key;
        return key;
    }

    // The status isn't looked at; a body that isn't JSON makes parse throw.
    static Json call(HttpMethod method, const std::string& path, std::string body = {}) {
        return Json::parse(
            exchangeNow({method, address().origin + path, operatorHeaders(), std::move(body)}).body);
    }

    static void dropClasses() {
        const Json schemas = call(HttpMethod::Get, "/1/schemas");
        for (const Json& schema : schemas.at("results")) {
            const std::string className = schema.at("className");
            // A leading underscore marks Parse's built-in classes, such as _User, which are left
            // alone.
            if (className.starts_with('_')) {
                continue;
            }
            // The order matters: Parse Server refuses to delete the schema of a class that still
            // has rows, so the purge goes first.
            for (const char* route : {"/1/purge/", "/1/schemas/"}) {
                const Json operation{{"method", "DELETE"}, {"path", route + className}};
                call(HttpMethod::Post, "/1/batch", Json{{"requests", Json::array({operation})}}.dump());
            }
        }
    }

    static void dropConfig() {
        Json params = call(HttpMethod::Get, "/1/config").at("params");
        // Config keys go one by one through a delete operation: {"a": 1} is sent back as {"a":
        // {"__op": "Delete"}}.
        for (Json& value : params) {
            value = {{"__op", "Delete"}};
        }
        if (!params.empty()) {
            call(HttpMethod::Put, "/1/config", Json{{"params", params}}.dump());
        }
    }

    int lock_;
};

} // namespace lumora::test
