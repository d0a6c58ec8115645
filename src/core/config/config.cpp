/*
 * Runs a chain from the server's answer through the configuration file to the levels file. init
 * asks the database, onServerConfig picks both addresses, and finishConfig makes the newest
 * document current and starts the levels step, also after a failed request or a refused document.
 * The steps share timeout_, which guards one step at a time, and request_, which a timeout renews
 * before the chain goes on.
 */
#include "core/config/config.hpp"

#include "platform/log.hpp"
#include "platform/text/url.hpp"

namespace lumora {
namespace {

std::string_view failureText(const HttpResponse& response) {
    return response.failure == HttpFailure::Security ? "SEC-error" : "IO-error";
}

} // namespace

Config::Config(std::string embeddedXml, ConfigStore& store, LevelOverrideStore& levels,
               const Services& services)
    : embedded_(parseConfig(std::move(embeddedXml))),
      store_(store),
      levels_(levels),
      services_(services),
      timeout_(services.scheduler) {}

void Config::init() {
    timeout_.after(TIMEOUT_CONFIG, [this] {
        // Renewed first, so that a late answer to the guarded configLoad call cannot run the chain
        // a second time.
        request_.renew();
        services_.ports.database->configStopLoading();
        onServerFailure(DatabaseErrorKind::Timeout);
    });
    services_.ports.database->configLoad(request_.guard([this](const DatabaseResult<ServerConfig>& server) {
        timeout_.cancel();
        if (server) {
            onServerConfig(*server);
        } else {
            onServerFailure(server.errorKind());
        }
    }));
}

void Config::updateConfigFromData(std::optional<ConfigDocument> loaded) {
    const ConfigDocument* chosen = &embedded_;
    // A loaded document wins a tie with the embedded one, but the stored one must be strictly
    // newer than the winner so far. With embedded 5, loaded 5 and stored 5 the loaded one is
    // taken; with stored 6 the stored one is.
    if (loaded && loaded->values.version >= chosen->values.version) {
        chosen = &*loaded;
    }
    if (const auto& stored = store_.configData(); stored && stored->values.version > chosen->values.version) {
        chosen = &*stored;
    }
    store_.setConfigData(*chosen);
}

void Config::onServerConfig(const ServerConfig& server) {
    remoteConfig.emit(server.mobileSettings);
    // Must be set before the configuration step, because finishConfig ends in loadLevels, which
    // reads it. If the server never answers it stays empty, and loadLevels reports false without a
    // download.
    levelsFileUrl_ = chooseUrl("levels", server.levelsUrl, server.levelsXmlUrl);
    const std::string configFileUrl = chooseUrl("config", server.configUrl, server.configXmlUrl);
    if (configFileUrl.empty()) {
        finishConfig(false);
        services_.ports.analytics->attention({"Config", "load", "config.url", "length=0"});
    } else {
        loadConfigFile(configFileUrl);
    }
}

void Config::onServerFailure(DatabaseErrorKind kind) {
    finishConfig(false);
    // A failure while offline is not reported to analytics.
    if (services_.network.online()) {
        const int number = static_cast<int>(kind);
        services_.ports.analytics->attention({"Config", "load", "fail", fmt::format("error={}", number)},
                                             {number});
    }
    remoteConfig.emit(std::nullopt);
}

std::string Config::chooseUrl(std::string_view name, const std::optional<std::string>& uploaded,
                              const std::string& replacement) {
    if (!uploaded) {
        // Only a note: a server need not have the files, and the embedded one has none.
        services_.log.info("WARNING! Config loadConfigCallback - can't get {}-file url, incorrect data from "
                           "Parse server!",
                           name);
    }
    // A filled replacement wins over the uploaded address. The result is empty if neither is
    // there, which callers take as no file.
    std::string url = replacement.empty() ? uploaded.value_or("") : replacement;
    if (url.empty()) {
        services_.ports.analytics->attention({"Config", "load", fmt::format("{}.url", name), "not found"});
    }
    return url;
}

void Config::download(const std::string& url, std::size_t maxBytes, HttpClient::Callback callback) {
    if (isWebUrl(url)) {
        services_.http.send(request_,
                            {.url = url, .idleTimeout = MS_PER_MINUTE, .maxResponseBytes = maxBytes},
                            std::move(callback));
    } else {
        // The refusal is posted instead of called directly, so the callback does not run inside
        // download and the caller finishes its own step first.
        services_.scheduler.post(
            request_, [callback = std::move(callback)] { callback({.failure = HttpFailure::Security}); });
    }
}

void Config::loadConfigFile(const std::string& url) {
    timeout_.after(TIMEOUT_CONFIGFILE, [this] {
        // This has to come before finishConfig, which starts the levels download under the same
        // request_; renewing afterwards would hit that new download.
        request_.renew();
        services_.ports.analytics->attention({"Config", "update", "timeout"});
        finishConfig(false);
    });
    download(url, CONFIG_FILE_LIMIT, [this](const HttpResponse& response) { onConfigFile(response); });
}

void Config::onConfigFile(const HttpResponse& response) {
    timeout_.cancel();
    if (!response.ok()) {
        services_.ports.analytics->attention({"Config", "update", failureText(response)});
        finishConfig(false);
        return;
    }
    std::optional<ConfigDocument> loaded;
    try {
        loaded = parseConfig(response.body);
    } catch (const MalformedXml&) {
        services_.ports.analytics->warning({"Config", "update", "fail", "bad XML data"});
        return;
    } catch (const RefusedConfig& refusal) {
        services_.log.warning("WARNING! Config refuses the downloaded configuration: {}", refusal.what());
        services_.ports.analytics->warning({"Config", "update", "fail", refusal.what()});
    }
    // After a refusal loaded is still empty, since parseConfig threw before the assignment. The
    // result is true all the same: a document did arrive, and the choice falls between the
    // embedded and the stored one.
    finishConfig(true, std::move(loaded));
}

void Config::finishConfig(bool success, std::optional<ConfigDocument> loaded) {
    // The current document is settled before any signal goes out, so listeners of initComplete
    // find it in the store. With no levels address, levelsComplete is sent before initComplete.
    updateConfigFromData(std::move(loaded));
    loadLevels();
    initComplete.emit(success);
}

void Config::loadLevels() {
    if (levelsFileUrl_.empty()) {
        levelsComplete.emit(false);
    } else {
        download(levelsFileUrl_, LEVELS_FILE_LIMIT,
                 [this](const HttpResponse& response) { onLevelsFile(response); });
    }
}

void Config::onLevelsFile(const HttpResponse& response) {
    if (!response.ok()) {
        levelsComplete.emit(false);
        services_.ports.analytics->attention({"Config", "updateLevels", failureText(response)});
    } else if (levels_.setLevelsData(response.body)) {
        levelsComplete.emit(true);
    } else {
        services_.ports.analytics->warning({"Config", "updateLevels", "fail", "bad XML data"});
    }
}

} // namespace lumora
