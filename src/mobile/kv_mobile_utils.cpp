/*
 * Builds the mobile classes around the device's services and drives them as the app starts, comes
 * and goes. init opens the store and starts the networks and tracking, while adverts and reminders
 * wait for setRemoteConfig. That stores the new data, sets the advert switches and then releases
 * what waited, unless an update has to be announced first. The store and the configuration are
 * shared by most of these steps.
 */
#include "mobile/kv_mobile_utils.hpp"

#include "mobile/state/mobile_codec.hpp"
#include "platform/log.hpp"
#include "platform/text/strings.hpp"

namespace lumora {
namespace {

/// Coming back sooner than this goes on with the same session.
constexpr Millis NEW_SESSION_AFTER = 10 * MS_PER_MINUTE;

// The Russian text is added as a gloss, and the English title and message stay. A forced update
// leaves the negative label empty.
Alert updateAlert(bool forced, std::string_view language) {
    const std::string news = "There's an update available for this game. ";
    Alert alert{.title = "Update Available",
                .message =
                    news + (forced ? "It's required to update it now!" : "We recommend to update it now!"),
                .affirmative = "Update Now!",
                .negative = forced ? "" : "Later"};
    if (language == "ru") {
        const std::string russian = "Вышла новая версия игры. ";
        alert.gloss = {.title = "Доступно обновление",
                       .message = russian + (forced ? "Чтобы играть дальше, установите её."
                                                    : "Советуем её установить.")};
    }
    return alert;
}

} // namespace

// Members are built in the order of their declaration in the class, not of this list. store_,
// networks_, pictures, links and prices must stay declared ahead of the classes that receive them
// here; destruction runs the other way, so the users go first.
KVMobileUtils::KVMobileUtils(const Services& services, const DeviceServices& device, DeviceFacts deviceFacts,
                             const PlatformConfig& config, MobileSettings settings)
    : facts(std::move(deviceFacts)),
      screen(ScreenMetrics::configSizes(facts.screen, facts.density)),
      clock_(services.clock),
      log_(services.log),
      device_(device),
      config_(config),
      settings_(std::move(settings)),
      random_(services.random),
      store_(services.storage, clock_, log_),
      networks_({device.networkA, device.networkB, device.networkC, device.banners, device.analytics, log_}),
      pictures({services.http, services.workers, clock_, log_}, facts, screen),
      links(device.links, device.rating, settings_.privacyUrl),
      prices(device.billing, device.analytics, store_, config, facts.language),
      purchases({device.billing, device.dialogs, device.analytics, device.attribution, prices, store_, log_},
                config, settings_.feedbackAddress, facts.language),
      sales(store_, prices, clock_),
      promotion({pictures, services.stage, links, device.analytics, services.http, random_}, config,
                settings_.siteUrl),
      banner(device.banners, screen, config),
      fullscreenAds(
          {networks_, promotion, purchases, store_, device.analytics, random_, services.scheduler, clock_},
          config),
      notifications(device.notifier, store_, clock_, config),
      support({device.mail, device.dialogs, store_, facts, log_}, config, settings_) {}

void KVMobileUtils::init(UpdateHandler updateHandler) {
    if (const auto& details = facts.details) {
        log_.info("Device: {} {} ({}), {}", details->manufacturer, details->model, details->name,
                  details->osVersion);
    }
    updateHandler_ = std::move(updateHandler);
    // Done here and not in the constructor, because the game id may be filled in only by now. With
    // the id "demo", "pics/{game}" becomes "pics/demo".
    pictures.setBaseUrl(replaceAll(settings_.staticsUrl, "{game}", config_.gameid));
    // Opened before anything reads it: startTracking below asks it about the first launch and the
    // notification switch.
    store_.open(config_);
    store_.noteLaunch(facts.storageCreated);
    if (config_.paid) {
        disableAds();
    }
    device_.rating.configure(config_.googleid, "Please rate!",
                             "You seem to enjoy this game! Do you want to review or rate the game?");
    networks_.start(config_, settings_.adPublisherId);
    startTracking();
    keepAwake.emit(true);
}

void KVMobileUtils::startTracking() {
    if (!config_.attributionAdvertiserId.empty() && !config_.attributionConversionKey.empty()) {
        device_.attribution.startAttribution(config_.attributionAdvertiserId,
                                             config_.attributionConversionKey);
        measureSession();
    }
    if (!config_.outsideAnalyticsKey.empty()) {
        device_.analytics.startSession(config_.outsideAnalyticsKey);
    }
    if (!config_.pushApiKey.empty()) {
        device_.push.startPush(config_.pushApiKey, config_.pushSenderId);
        // The push service starts either way; only the registration depends on the player's
        // switch.
        if (store_->notificationsEnabled) {
            device_.push.registerForRemoteNotifications();
        }
    }
}

void KVMobileUtils::measureSession() {
    // activate calls this without looking at the keys, so this check covers a build in which
    // attribution was not started.
    if (!device_.attribution.running()) {
        return;
    }
    // The mark is set before the measurement, so that it is in place when the session is reported.
    if (!store_.firstLaunch()) {
        device_.attribution.markExistingUser();
    }
    device_.attribution.measureSession();
}

void KVMobileUtils::activate() {
    keepAwake.emit(true);
    // After a break of nine minutes only the screen is kept awake again; from exactly ten minutes
    // on, the return counts as a new launch.
    if (lastDeactivate_ && clock_.now() - *lastDeactivate_ < NEW_SESSION_AFTER) {
        return;
    }
    store_.noteLaunch(facts.storageCreated);
    measureSession();
    networks_.preload();
    // Forced, because after a long break the prices already known may be out of date.
    prices.loadProductDetails(true);
}

void KVMobileUtils::deactivate() {
    lastDeactivate_ = clock_.now();
    store_.retryFailedFlush();
    keepAwake.emit(false);
    device_.analytics.endSession();
}

void KVMobileUtils::disableAds() {
    banner.disableBannerAds();
    fullscreenAds.disableFSAds();
}

void KVMobileUtils::setRemoteConfig(const std::optional<std::string>& json) {
    // Empty both when no text came and when it cannot be read; only the second case is worth a
    // warning.
    const auto remote = json ? parseRemoteConfig(*json) : std::nullopt;
    if (remote) {
        log_.info("Remote configuration: {}", *json);
        apply(*remote);
    } else if (json) {
        log_.warning("The remote configuration cannot be read, and is ignored.");
    }
    // Called even without a configuration, since this is what ends the waiting; an empty value
    // keeps the switch. It must come before releaseWaiting, or the released requests would only
    // wait again.
    banner.configure(remote ? remote->bannerAds : std::nullopt);
    fullscreenAds.configure(remote ? remote->fullscreenAds : std::nullopt);

    // The version may be absent, and an empty optional compares less than any number, so nothing
    // is announced then. At version 12, a remote 12 is no update and 13 is one.
    if (remote && remote->version > config_.version) {
        announceUpdate(*remote->version, remote->forceupdate);
    } else {
        releaseWaiting();
    }
}

void KVMobileUtils::apply(const RemoteConfig& remote) {
    store_.update([&](KVSaveData& data) {
        // Without a strategy in the answer, the stored one stays in use. Sale and push data are
        // overwritten each time, so an offer that the server withdraws does not linger.
        if (remote.fsAds && !config_.paid) {
            data.fsadstrategy = remote.fsAds;
        }
        data.iapsaledata = remote.iapsale;
        data.iappushdata = remote.iappush;
    });
    showHiddenIAPs_ = remote.iappushtest;
    promotion.setGames(remote.promoGames);
}

// Even a forced update does not keep anybody from playing: it only holds adverts and reminders back.
void KVMobileUtils::announceUpdate(int version, bool forced) {
    // A handler takes over completely: requests that waited are not released here. New ones do go
    // through, as configure has already run.
    if (updateHandler_) {
        updateHandler_(version, forced);
        return;
    }
    device_.dialogs.ask(lifetime_, updateAlert(forced, facts.language), [this](bool update) {
        if (update) {
            links.showAppInStore(config_.googleid);
            device_.analytics.logEvent("updateClicked", {});
        } else {
            // Reached only when the player declines; after a yes, the store page opens and the
            // waiting requests stay held.
            releaseWaiting();
        }
    });
}

void KVMobileUtils::releaseWaiting() {
    notifications.scheduleNotifications();
    banner.releaseWaiting();
    fullscreenAds.releaseWaiting();
}

std::optional<SaleOffer> KVMobileUtils::currentSale() const {
    const auto sale = sales.getIAPSaleData();
    return sale ? std::optional(sale->offer) : std::nullopt;
}

} // namespace lumora
