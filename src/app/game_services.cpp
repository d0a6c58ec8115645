/*
 * Builds the services in one long initialiser list, each from those before it, then joins them and
 * runs the start-up. Where a service needs one that is built later, it gets `ports`, which
 * `connect` fills once all exist, or a callback. `start` is a separate step, so that the signals
 * are connected before anything runs.
 */
#include "app/game_services.hpp"

#include "platform/files.hpp"
#include "platform/languages.hpp"
#include "platform/settings.hpp"
#include "platform/startup_error.hpp"
#include "platform/text/numbers.hpp"

namespace lumora {
namespace {

// Kept beside the storage's own database in the data folder, as a separate file.
constexpr std::string_view BACKEND_FILE = "backend.db";

// Called from the initialiser list, so an unreadable file stops the construction of the services
// with a `StartupError`.
std::string readData(const Machine& machine, std::string_view name) {
    const std::filesystem::path file = machine.content.data / name;
    std::optional<std::string> text = readFile(file);
    if (!text) {
        throw StartupError("cannot read " + file.string());
    }
    // `*text` is only a part of the optional, so without the move the string would be copied.
    return std::move(*text);
}

// A device without details is treated as one with default details, so there is always a
// manufacturer to parse.
Os systemOf(const StandInDevice& device) {
    return parseOS(device.facts().details.value_or(DeviceDetails{}).manufacturer);
}

// The device's own facts, with the folders taken from the machine. The application's folder is the
// one that holds the assets: `/games/island/assets` gives `/games/island`.
DeviceFacts factsOf(const StandInDevice& device, const Machine& machine) {
    DeviceFacts facts = device.facts();
    facts.storageFolder = machine.dataFolder;
    facts.storageCreated = machine.installedAt;
    facts.appFolder = machine.content.assets.parent_path();
    return facts;
}

} // namespace

// `device` gets its products as a callback because `productsForSale` reads `save` and `main`,
// which are built after it; calling it before they exist would read unbuilt members. The order of
// the declarations in the class decides the order here, so moving a member there can break this
// list.
GameServices::GameServices(const Machine& machine, Stage& stage, std::function<Font()> font,
                           std::function<Font()> plainFont)
    : storage(machine.dataFolder / SqliteStorage::FILE_NAME, machine.log),
      http({machine.http, machine.scheduler, machine.wallClock, machine.network},
           machine.dataFolder / BACKEND_FILE, machine.log),
      local(readData(machine, "strings.xml"), preferredLanguages(machine.settings), machine.log),
      device({stage, machine.desktop, storage, machine.scheduler, machine.wallClock, machine.settings,
              machine.log},
             {local.language(), std::move(font), std::move(plainFont), [this] { return productsForSale(); }}),
      socialNetwork(machine.dataFolder, device.dialogs, StandInTexts::in(local.language()), machine.scheduler,
                    machine.random, machine.log),
      database(http, machine.scheduler, databaseAddress(machine.settings)),
      save({storage, machine.scheduler, machine.wallClock, machine.random, machine.network, machine.settings,
            local, ports, machine.log, systemOf(device)}),
      config(readData(machine, "config.xml"), save.config, save.levelOverrides,
             {machine.scheduler, http, machine.network, ports, machine.log}),
      levels(LevelSet::load(machine.content.data / "levels"), save.scores, save.config, save.levelOverrides,
             machine.log),
      main({machine.scheduler, machine.faults, machine.network, machine.settings, local,
            Main::Record{save.config, save.account, save.levelOverrides}, ports, machine.log},
           systemOf(device), machine.stage),
      mobile({stage, storage, http, machine.workers, machine.scheduler, machine.wallClock, machine.random,
              machine.log},
             device.services(), factsOf(device, machine), main.config(),
             MobileSettings::from(machine.settings)),
      analytics({storage, http, machine.scheduler, machine.wallClock, machine.network, machine.random,
                 machine.settings,
                 AnalyticsManager::Record{{save.account, save.config, save.levelOverrides}, save.lives},
                 database, levels, mobile, mobile.facts, device.tracking},
                main.os(), machine.stage),
      serverTime(http, machine.log, machine.settings.text(ServerTime::URL_SETTING)),
      tester(machine.settings) {
    connect();
}

// `save`, `config` and `main` were given `ports` before `analytics` and `mobile` existed; this
// joins them. The signal connections hang on `lifetime_`, which is declared last and so is
// destroyed first, before the services that the callbacks use.
void GameServices::connect() {
    ports.analytics.connect(analytics);
    ports.database.connect(database);
    ports.levels.connect(levels);
    ports.mobile.connect(mobile);

    config.remoteConfig.connect(lifetime_, [this](const auto& json) { mobile.setRemoteConfig(json); });
    config.initComplete.connect(lifetime_, [this](bool success) { main.configInitComplete(success); });
    // Unlike `initComplete`, the result is dropped: `main` goes on whether or not the levels
    // arrived.
    config.levelsComplete.connect(lifetime_, [this](bool /*success*/) { main.configLevelsComplete(); });
    main.activation.setIgnored(tester.aiEnabled());
    main.adsDisabled.connect(lifetime_, [this] { mobile.disableAds(); });
}

// `Game` calls this before it makes the application. The order matters: `config` starts after
// `main.init`, and its signals may reach `mobile` before `mobile.init` has run.
void GameServices::start() {
    main.init();
    config.init();
    config.updateConfigFromData();
    main.startGame();
    mobile.init();
    main.finishStart();
}

/// The test store sells whatever the catalogue offers for money, at the catalogue's prices.
std::vector<TestProduct> GameServices::productsForSale() const {
    std::vector<TestProduct> products;
    for (const Product& product : save.config->products) {
        // A product with no store identifier for this system is left out.
        if (const std::string id = product.storeId(main.os()); !id.empty()) {
            // Once the store has answered, `price` is a formatted text.
            const double price =
                parseNumber(product.price).value_or(parseNumber(product.priceGlobal).value_or(0));
            // The price falls back from `price` to `priceGlobal` to 0: if the first is not a
            // number and the second is 1.99, the product is listed at 1.99, and if neither is a
            // number it is still listed, at 0.
            products.push_back({id, product.shownTitle.in(local.language()), price});
        }
    }
    return products;
}

} // namespace lumora
