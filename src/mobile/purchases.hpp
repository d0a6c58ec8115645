#pragma once

#include "mobile/product_prices.hpp"
#include "platform/device/native_dialogs.hpp"

namespace lumora {

/// Buys through the platform's store, and tells the player itself when that goes wrong.
///
/// Paid goods arrive exactly once: an item is consumed only after the game has stored what it bought, and
/// until then the store hands it over again at every start. The game knows a repeat by its order id.
class Purchases {
public:
    /// True once the goods are safely stored, now or earlier; false leaves the item unconsumed.
    using PurchasedHandler = std::function<bool(const Purchase&)>;
    using FailedHandler = std::function<void(const std::string& productId)>;

    struct Services {
        Billing& billing;
        NativeDialogs& dialogs;
        OutsideAnalytics& analytics;
        InstallAttribution& attribution;
        ProductPrices& prices;
        MobileStore& store;
        Log& log;
    };

    /// `language` is the player's, such as "ru": the alerts, which stay in English, get it beside them.
    Purchases(const Services& services, const PlatformConfig& config, std::string feedbackAddress,
              std::string language = "en");

    /// Starts billing, which then delivers what the player still owns. A `failed` handler is told of a
    /// failure in place of the alert.
    void initIAPStore(const Lifetime& owner, PurchasedHandler purchased, FailedHandler failed = nullptr);
    [[nodiscard]] bool isIAPAvailable() const;

    /// Only a delivery reaches the game.
    void purchaseProduct(const std::string& productId);
    [[nodiscard]] bool purchaseInProgress() const { return inProgress_; }

private:
    void listenToBilling();
    void onPurchased(const Purchase& purchase);
    void onFailed(const PurchaseFailure& failure);
    void provideContent(const Purchase& purchase);
    void recordDelivery(const std::string& productId);
    void alertUndelivered();
    /// The Russian is shown beside the English only to a Russian player.
    void tell(std::string title, std::string message, Gloss russian);
    [[nodiscard]] bool isOnSale(const std::string& productId) const;

    Services services_;
    const PlatformConfig& config_;
    std::string feedbackAddress_;
    std::string language_;
    Lifetime::Watch client_;
    PurchasedHandler purchased_;
    FailedHandler failed_;
    bool inProgress_ = false;
    Lifetime lifetime_;
};

} // namespace lumora
