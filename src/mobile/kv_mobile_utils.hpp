#pragma once

#include "mobile/adverts/banner_ads.hpp"
#include "mobile/adverts/fullscreen_ads.hpp"
#include "mobile/notifications.hpp"
#include "mobile/sale_offers.hpp"
#include "mobile/support_mail.hpp"
#include "platform/device/device_services.hpp"

namespace lumora {

/// The layer between the game and the device's services. It owns one small class for each job, starts them,
/// and passes the remote configuration and the app's comings and goings on to them. Others take just the
/// public part that they need.
class KVMobileUtils final : public MobileFacts {
public:
    /// Told of a newer version in place of the player.
    using UpdateHandler = std::function<void(int version, bool forced)>;

    struct Services {
        Stage& stage;
        Storage& storage;
        HttpClient& http;
        Workers& workers;
        Scheduler& scheduler;
        const WallClock& clock;
        CosmeticRandom& random;
        Log& log;
    };

    /// `config` need not be filled in before `init`.
    KVMobileUtils(const Services& services, const DeviceServices& device, DeviceFacts facts,
                  const PlatformConfig& config, MobileSettings settings);

    void init(UpdateHandler updateHandler = nullptr);
    /// Once per run: the server's JSON text, or nothing if it did not come. Adverts wait for it.
    void setRemoteConfig(const std::optional<std::string>& json);
    /// Straight from the window, without the game's own delay.
    void activate();
    void deactivate();
    /// Banners and fullscreen adverts both.
    void disableAds();

    [[nodiscard]] bool isPayingUser() const override { return store_->payinguser; }
    [[nodiscard]] std::string getDeviceID() const override { return networks_.advertisingId(); }
    [[nodiscard]] bool showHiddenIAPs() const override { return showHiddenIAPs_; }
    [[nodiscard]] std::optional<SaleOffer> currentSale() const override;
    [[nodiscard]] std::optional<StorePrice> storePrice(const std::string& id) const override {
        return prices.price(id);
    }
    [[nodiscard]] std::string formatPrice(double amount) const override { return prices.formatPrice(amount); }

    /// Whether the screen is to be kept from going to sleep.
    Signal<bool> keepAwake;
    const DeviceFacts facts;
    const ScreenMetrics screen;

private:
    void startTracking();
    void measureSession();
    void apply(const RemoteConfig& remote);
    void announceUpdate(int version, bool forced);
    void releaseWaiting();

    const WallClock& clock_;
    Log& log_;
    DeviceServices device_;
    const PlatformConfig& config_;
    MobileSettings settings_;
    RandomUtil random_;
    MobileStore store_;
    AdNetworks networks_;
    UpdateHandler updateHandler_;
    std::optional<Instant> lastDeactivate_;
    bool showHiddenIAPs_ = false;
    Lifetime lifetime_;

public:
    PromoPictures pictures;
    Links links;
    ProductPrices prices;
    Purchases purchases;
    SaleOffers sales;
    CrossPromotion promotion;
    BannerAds banner;
    FullscreenAds fullscreenAds;
    Notifications notifications;
    SupportMail support;
};

} // namespace lumora
