#pragma once

#include "core/config/config_store.hpp"
#include "core/config/level_override_store.hpp"
#include "platform/http/http_client.hpp"
#include "platform/http/reachability.hpp"
#include "platform/timer.hpp"

namespace lumora {

/// Looks for a newer configuration and newer levels, once per run and without making the start wait: it asks
/// the server where the two documents lie, then downloads one after the other.
class Config {
public:
    static constexpr Millis TIMEOUT_CONFIG = 30'000;
    static constexpr Millis TIMEOUT_CONFIGFILE = 30'000;
    /// Twenty times the size of the game's own configuration. A longer document fails as too large as soon as
    /// it passes this, and so cannot hold the frame or the memory while it is read.
    static constexpr std::size_t CONFIG_FILE_LIMIT = std::size_t{256} << 10;
    /// Three times what changing every field of every level takes.
    static constexpr std::size_t LEVELS_FILE_LIMIT = std::size_t{256} << 10;

    struct Services {
        Scheduler& scheduler;
        HttpClient& http;
        const Reachability& network;
        const CorePorts& ports;
        Log& log;
    };

    /// Throws if the embedded document is faulty.
    Config(std::string embeddedXml, ConfigStore& store, LevelOverrideStore& levels, const Services& services);

    /// Starts the downloads.
    void init();
    /// Makes the newest of the embedded, the stored and the loaded document the current one. It must have run
    /// once before anything reads the configuration.
    void updateConfigFromData(std::optional<ConfigDocument> loaded = std::nullopt);

    /// Once per run: the mobile layer's own document, or nothing when the server had none or did not answer.
    Signal<std::optional<std::string>> remoteConfig;
    /// Whether a document arrived. Neither is sent for a download that is not XML.
    Signal<bool> initComplete;
    Signal<bool> levelsComplete;

private:
    void onServerConfig(const ServerConfig& server);
    void onServerFailure(DatabaseErrorKind kind);
    [[nodiscard]] std::string chooseUrl(std::string_view name, const std::optional<std::string>& uploaded,
                                        const std::string& replacement);
    void download(const std::string& url, std::size_t maxBytes, HttpClient::Callback callback);

    void loadConfigFile(const std::string& url);
    void onConfigFile(const HttpResponse& response);
    void finishConfig(bool success, std::optional<ConfigDocument> loaded = std::nullopt);
    void loadLevels();
    void onLevelsFile(const HttpResponse& response);

    ConfigDocument embedded_;
    ConfigStore& store_;
    LevelOverrideStore& levels_;
    Services services_;
    std::string levelsFileUrl_;
    Timer timeout_;
    Lifetime request_;
};

} // namespace lumora
