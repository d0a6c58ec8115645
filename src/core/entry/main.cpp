#include "core/entry/main.hpp"

#include "core/config/config_store.hpp"
#include "core/config/level_override_store.hpp"
#include "core/record/account.hpp"
#include "core/text/local.hpp"
#include "platform/log.hpp"
#include "platform/settings.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <system_error>

namespace lumora {
namespace {

// The checkpoints of the start that analytics hears of; the flow reports the later ones.
constexpr int CHECKPOINT_ENTRY = 1;
constexpr int CHECKPOINT_CONFIG = 2;
constexpr int CHECKPOINT_MOBILE = 3;

constexpr std::pair<std::string PlatformConfig::*, std::string_view> SERVICE_SETTINGS[] = {
    {&PlatformConfig::googleid, "store.package_id"},
    {&PlatformConfig::androidlicensekey, "store.license_key"},
    {&PlatformConfig::pushApiKey, "push.api_key"},
    {&PlatformConfig::pushSenderId, "push.sender_id"},
    {&PlatformConfig::adNetworkAInterstitialId, "ads.a.interstitial_id"},
    {&PlatformConfig::adNetworkABannerId, "ads.a.banner_id"},
    {&PlatformConfig::adNetworkBAppId, "ads.b.app_id"},
    {&PlatformConfig::adNetworkBSignature, "ads.b.signature"},
    {&PlatformConfig::outsideAnalyticsKey, "analytics.outside_key"},
    {&PlatformConfig::attributionAdvertiserId, "attribution.advertiser_id"},
    {&PlatformConfig::attributionConversionKey, "attribution.conversion_key"},
};

std::string typeName(const std::exception& error) {
    const char* mangled = typeid(error).name();
    const std::unique_ptr<char, decltype(&std::free)> plain(
        abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr), &std::free);
    return plain ? plain.get() : mangled;
}

} // namespace

Main::Main(const Services& services, Os os, PixelSize stage)
    : activation(services.scheduler, services.ports, services.log),
      services_(services),
      os_(os),
      stage_(stage) {
    services.faults.uncaught.connect(lifetime_, [this](const auto& fault) { onUncaughtError(fault); });
    services.network.changed.connect(lifetime_, [this](bool online) { internetChanged.emit(online); });
}

void Main::init() {
    services_.ports.analytics->init(APP_VERSION);
    services_.ports.analytics->event("SYS", {CHECKPOINT_ENTRY}, {"Init"});
}

void Main::startGame() {
    reportConfigVersions();
    const GameConfig& game = services_.record.config.values();
    const std::string& language = services_.local.language();
    config_.iapids = game.productsIDs(Os::Android);
    for (const Notification& reminder : game.notifications) {
        config_.notifications.push_back(
            {reminder.day, reminder.label.in(language), reminder.text.in(language)});
    }
    for (const auto& [field, key] : SERVICE_SETTINGS) {
        config_.*field = services_.settings.text(key);
    }
}

void Main::finishStart() {
    if (services_.record.account.isPayingUser()) {
        disableAds();
    }
    services_.ports.analytics->event("SYS", {CHECKPOINT_MOBILE}, {"Init"});
    activation.startDisplay();
}

void Main::configInitComplete(bool success) {
    reportConfigVersions();
    services_.ports.analytics->event("SYS", {CHECKPOINT_CONFIG},
                                     {"Config", fmt::format("success={}", success)});
}

void Main::configLevelsComplete() {
    services_.ports.analytics->updateVersion(VersionType::Levels,
                                             services_.record.levelOverrides.getLevelsDataVersion());
}

void Main::reportConfigVersions() const {
    services_.ports.analytics->updateVersion(VersionType::Configuration, services_.record.config->version);
    services_.ports.analytics->updateVersion(VersionType::Products, services_.record.config->productsVersion);
}

void Main::resizeStage(PixelSize stage) {
    stage_ = stage;
    resized.emit();
}

bool Main::purchaseAvailable() const {
    return services_.record.account.purchaseAvailable();
}

void Main::disableAds() {
    config_.paid = true;
    adsDisabled.emit();
}

void Main::onUncaughtError(const std::exception_ptr& fault) {
    try {
        std::rethrow_exception(fault);
    } catch (const std::exception& error) {
        const auto* system = dynamic_cast<const std::system_error*>(&error);
        const int id = system != nullptr ? system->code().value() : 0;
        const std::string name = typeName(error);
        services_.log.warning("[MAIN] onUncaughtError error={}: {}", name, error.what());
        // The second text is the place of a stack trace, which an exception does not carry.
        services_.ports.analytics->error({"UncaughtError", "", name, error.what()}, {id});
    } catch (...) {
        services_.log.warning("[MAIN] onUncaughtError uncaughtErrorEvent=not an exception");
        services_.ports.analytics->error({"UncaughtError", "isOtherEvent", "not an exception"}, {0});
    }
}

} // namespace lumora
