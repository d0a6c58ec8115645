#pragma once

#include "core/ports/analytics.hpp"
#include "core/record/shared_user_data.hpp"
#include "display/node.hpp"
#include "services/store/purchase_location.hpp"
#include "services/store/store_catalogue.hpp"
#include "services/store/store_events.hpp"

namespace lumora {

class Boosters;
class Coins;
class ConfigStore;
class DatabaseSync;
class Deliveries;
class LevelFacts;
class Lives;
class Log;
class Purchases;
class SalePromotion;
struct Purchase;

/// A gift that the player has taken.
struct FreeBonusGetData {
    ProductId id;
    int qty = 0;
    /// Its slot, which the caller clears.
    FreeBonusType type{};
};

/// Where a booster is used; the numbers go to analytics.
enum class BoosterUse { Unknown = 0, BeforeLevelOrContinue = 1, OnBoard = 2 };

/// The shop keeper. It sells boosters and lives for coins that the server has confirmed, sells coins for
/// money, and hands out gifts. It is an invisible node, and answers through the events that bubble up from
/// it.
class Store : public Node {
public:
    /// The parts of the player's record that a sale reads, pays from and delivers into; the configuration
    /// takes the platform's prices.
    struct Record {
        ConfigStore& config;
        DatabaseSync& sync;
        Coins& coins;
        Boosters& boosters;
        Lives& lives;
        Deliveries& deliveries;
        const SalePromotion& salePromotion;
    };

    struct Services {
        Record record;
        Purchases& purchases;
        ProductPrices& prices;
        const LevelFacts& levels;
        Analytics& analytics;
        /// Switches adverts off, for a player who has paid.
        std::function<void()> disableAds;
        Log& log;
    };
    using ProductsCallback = std::function<void(const std::vector<Product>&)>;

    explicit Store(Services services);

    /// Starts billing, which goes on to deliver whatever was paid for in an earlier run.
    void init();

    /// Prices and quantities.
    [[nodiscard]] const StoreCatalogue& catalogue() const { return catalogue_; }
    /// Answers the whole catalogue with the platform's prices; not at all if they cannot be had. It takes the
    /// place of a call that still waits.
    void getStoreCoins(ProductsCallback callback);

    /// One of the `PURCHASE_LOCATION_` texts. It stays until it is set again.
    [[nodiscard]] const std::string& purchaseLocation() const { return purchaseLocation_; }
    void setPurchaseLocation(std::string_view location) { purchaseLocation_ = location; }

    /// `additionalData` comes back in `StoreUpdateState`; a `forceQuantity` above 0 replaces the product's.
    void purchaseProduct(ProductId id, int additionalData = 0, int forceQuantity = 0);
    void addFreeProduct(const FreeBonusGetData& gift);
    void useBoosters(ProductId id, BoosterUse fromLocation = BoosterUse::Unknown, bool freeUse = false);

private:
    struct CoinPurchase {
        Product product;
        int quantity = 0;
        int cost = 0;
        int additional = 0;
    };

    void buyWithCoins(ProductId id, int additional, int forceQuantity);
    void onBalance(const CoinPurchase& purchase, int balance, bool confirmed);
    void onSpent(const CoinPurchase& purchase, int balance, bool confirmed);
    void report(std::string_view event, const CoinPurchase& purchase, AnalyticsText detail = {},
                AnalyticsText balance = {});

    void buyWithMoney(ProductId id);
    /// Whether the goods are safe on the disk, so that the purchase may be consumed.
    bool onPurchaseAndroidSuccess(const Purchase& purchase);
    void report(std::string_view event, const Product& pack, AnalyticsText detail = {},
                AnalyticsText balance = {});

    /// Takes coins that are already the player's to the server. Should it fail, a later request carries them.
    void sendCoins(std::function<void(int balance)> done);
    [[nodiscard]] int days() const { return services_.analytics.daysFromInstall(); }

    Services services_;
    StoreCatalogue catalogue_;
    std::string purchaseLocation_{PURCHASE_LOCATION_MAP};
    /// Set while prices are being loaded.
    std::optional<ProductsCallback> getStoreCoinsCallback_;
};

} // namespace lumora
