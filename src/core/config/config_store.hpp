#pragma once

#include "core/config/config_parser.hpp"
#include "core/storage/named_store.hpp"
#include "platform/signal.hpp"

namespace lumora {

class Log;
class Settings;

/// The current configuration, kept across runs. A download may replace it at any moment, so keep no
/// reference into it: `config->coinsOnStart`, `config->products`.
class ConfigStore {
public:
    static constexpr std::string_view SHARED_CONFIGDATA_VERSION = "CONFIG_1.0";

    ConfigStore(Storage& storage, const CorePorts& ports, const Settings& settings, Log& log);

    [[nodiscard]] const GameConfig& values() const { return values_; }
    const GameConfig* operator->() const { return &values_; }

    /// The document that was set last, in this run or an earlier one.
    [[nodiscard]] const std::optional<ConfigDocument>& configData() const { return document_; }
    void setConfigData(ConfigDocument document);
    /// For the platform's prices, which last until the next document.
    void setConfigProducts(std::vector<Product> products);

    /// Whether the bonus levels' awards have changed since this was last asked.
    bool takeAwardsChanged() { return std::exchange(needUpdateBonusPrizes_, false); }

    /// After each document.
    Signal<> changed;

private:
    void applyDocument();
    void configFlush();

    NamedStore store_;
    const Settings& settings_;
    std::optional<ConfigDocument> document_;
    GameConfig values_;
    bool needUpdateBonusPrizes_ = false;
};

} // namespace lumora
