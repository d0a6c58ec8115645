#pragma once

#include "platform/http/http_client.hpp"
#include "platform/http/reachability.hpp"
#include "platform/scheduler.hpp"

#include <filesystem>
#include <memory>

namespace lumora {

class Log;

namespace backend {
class ObjectStore;
}

/// The game's servers, inside the game: it answers the requests to `EMBEDDED_ORIGIN` as the hosted database
/// and the analytics server would, from SQLite and without opening a port. Every other request goes on to
/// the network, so the game needs no other `HttpClient` than this.
class EmbeddedBackend final : public HttpClient {
public:
    struct Surroundings {
        HttpClient& network;
        Scheduler& scheduler;
        const WallClock& clock;
        /// While it says offline, the embedded servers cannot be reached either.
        const Reachability& reachability;
    };

    /// The class under which uploaded analytics rows are kept.
    static constexpr std::string_view ANALYTICS_CLASS = "Analytics";

    EmbeddedBackend(Surroundings surroundings, const std::filesystem::path& file, Log& log);
    /// Keeps its rows in memory only.
    explicit EmbeddedBackend(Surroundings surroundings);
    ~EmbeddedBackend() override;

    void send(const Lifetime& owner, HttpRequest request, Callback callback) override;

private:
    Surroundings surroundings_;
    std::unique_ptr<backend::ObjectStore> store_;
};

} // namespace lumora
