/*
 * Sells for coins and for money and hands out gifts, as chains of asynchronous steps that end in
 * dispatched events. A coin purchase runs through buyWithCoins(), onBalance() and onSpent(), and
 * delivers only after the deduction is confirmed. A money purchase is only started here; its
 * outcome comes back through the handler that init() registers, perhaps for an order of an earlier
 * run. Paid coins and gift coins are booked in the deliveries first and then taken to the server
 * by sendCoins(). Answers from a server are bound to the node's lifetime.
 */
#include "services/store/store.hpp"

#include "core/config/config_store.hpp"
#include "core/offers/sale_promotion.hpp"
#include "core/record/boosters.hpp"
#include "core/record/coins.hpp"
#include "core/record/deliveries.hpp"
#include "core/record/lives.hpp"
#include "core/sync/database_sync.hpp"
#include "mobile/purchases.hpp"
#include "platform/arithmetic.hpp"
#include "platform/log.hpp"
#include "platform/text/numbers.hpp"

namespace lumora {
namespace {

constexpr int COIN_RETRIES = 5;

} // namespace

Store::Store(Services services)
    : Node("Store"),
      services_(std::move(services)),
      catalogue_(services_.record.config, services_.prices, services_.analytics) {
    setVisible(false);
    setTouchable(false);
}

void Store::init() {
    services_.purchases.initIAPStore(
        lifetime(), [this](const Purchase& purchase) { return onPurchaseAndroidSuccess(purchase); });
    dispatch(StoreProductsLoaded{services_.record.config->productsVersion});
}

// With merged prices this answers before it returns and sends no events. Otherwise the first call
// starts a load, and later calls only swap the waiting callback.
void Store::getStoreCoins(ProductsCallback callback) {
    const auto answer = [this](const ProductsCallback& caller) {
        if (caller) {
            // The caller gets a copy, since a new configuration may replace the list.
            caller(std::vector(services_.record.config->products));
        }
    };
    if (catalogue_.pricesMerged()) {
        return answer(callback);
    }
    // The optional, not the callback in it, tells whether a load is running: it is engaged even
    // when the caller passed an empty function. A second call therefore never starts a second
    // load.
    if (std::exchange(getStoreCoinsCallback_, std::move(callback))) {
        return;
    }
    dispatch(StoreConnectionStart{});
    catalogue_.mergePrices([this, answer](bool success) {
        // Emptied before anything is dispatched, so a listener that calls getStoreCoins() again is
        // not mistaken for a call during this load. On failure the caller is dropped, and only the
        // event tells of it.
        const ProductsCallback caller = *std::exchange(getStoreCoinsCallback_, std::nullopt);
        if (success) {
            dispatch(StoreConnectionSuccess{});
            answer(caller);
        } else {
            dispatch(StoreConnectionError{PurchaseError::LoaderAppStoreProducts});
        }
    });
}

// PRODUCT_COIN divides the ids: those below it cost coins, the rest cost money. The last two
// arguments matter for coin purchases only.
void Store::purchaseProduct(ProductId id, int additionalData, int forceQuantity) {
    services_.record.sync.syncUserDelay();
    if (id < PRODUCT_COIN) {
        buyWithCoins(id, additionalData, forceQuantity);
    } else {
        buyWithMoney(id);
    }
}

void Store::useBoosters(ProductId id, BoosterUse fromLocation, bool freeUse) {
    Boosters& boosters = services_.record.boosters;
    if (!freeUse) {
        boosters.add(id, -1);
    }
    // Sent after the deduction, so the count reported is what the player has left.
    services_.analytics.event(
        "USE_BOOSTER", {id.value(), static_cast<int>(fromLocation), boosters.getBustersField(id), days()},
        {services_.levels.level(), freeUse});
}

void Store::buyWithCoins(ProductId id, int additional, int forceQuantity) {
    // For an unknown id this lookup has already reported the error to analytics, so the branch
    // below only informs the listeners.
    const int price = catalogue_.getStorePrice(id);
    const auto product = catalogue_.getProductForLocalID(id);
    if (!product) {
        // An error is the answer to a start, so the start is sent even though no server will be
        // asked.
        dispatch(StoreConnectionStart{});
        return dispatch(StoreConnectionError{});
    }
    const int quantity = forceQuantity > 0 ? forceQuantity : product->qty;
    // The price is per piece and is multiplied as a double, so the product cannot overflow an int.
    // At a price of 120, a product quantity of 3 costs 360, and a forceQuantity of 5 costs 600.
    const CoinPurchase purchase{*product, quantity, toInt(static_cast<double>(price) * quantity), additional};
    report("BUY_BOOSTER", purchase);
    dispatch(StoreConnectionStart{});
    // The purchase is captured by value, so the cost reported here is the one charged, even if the
    // catalogue changes before the balance arrives.
    services_.record.coins.getCoins(lifetime().guard(
        [this, purchase](int balance, bool confirmed) { onBalance(purchase, balance, confirmed); }));
}

void Store::onBalance(const CoinPurchase& purchase, int balance, bool confirmed) {
    if (!confirmed) {
        report("BUY_BOOSTER_FAIL", purchase, "getCoins fail", balance);
        return dispatch(StoreConnectionError{});
    }
    // A balance equal to the cost is enough.
    if (balance < purchase.cost) {
        report("BUY_BOOSTER_FAIL", purchase, "Low coins", balance);
        return dispatch(StoreNeedCoin{});
    }
    // The last life may have come back while the player was deciding.
    const bool needless =
        purchase.product.id == STORE_HEART_ID && services_.record.lives.state().heart >= LIVES_MAX;
    const auto spent = [this, purchase](int left, bool success) { onSpent(purchase, left, success); };
    // A needless life still goes through changeCoins(), with a change of 0, so it ends in
    // onSpent() like any other purchase.
    services_.record.coins.changeCoins(needless ? 0 : -purchase.cost, COIN_RETRIES, lifetime().guard(spent),
                                       false);
}

void Store::onSpent(const CoinPurchase& purchase, int balance, bool confirmed) {
    if (!confirmed) {
        report("BUY_BOOSTER_FAIL", purchase, "changeCoins fail", balance);
        return dispatch(StoreConnectionError{});
    }
    // Given before the event goes out, so that its listeners find the goods already handed over.
    services_.record.deliveries.giveItem({purchase.product.id, purchase.quantity});
    report("BUY_BOOSTER_SUCCESS", purchase, purchase.product.localStringId, balance);
    dispatch(StoreUpdateState{purchase.product.id, purchase.quantity, purchase.additional});
}

// Only opens the purchase, without a StoreConnectionStart. Success arrives later in
// onPurchaseAndroidSuccess().
void Store::buyWithMoney(ProductId id) {
    const auto pack = catalogue_.getProductForLocalID(id);
    if (!pack) {
        services_.log.warning("ERROR! Store buyCoins - product not found for local id={}", id);
        return dispatch(StoreNoBuyCoin{});
    }
    report("BUY_GOLD", *pack);
    services_.purchases.purchaseProduct(pack->androidId);
}

bool Store::onPurchaseAndroidSuccess(const Purchase& purchase) {
    const auto pack = catalogue_.getProductForAndroidProductID(purchase.productId);
    if (!pack) {
        services_.log.warning("The catalogue lacks {}, so its purchase stays undelivered",
                              purchase.productId);
        return false;
    }
    // Asked first, because a sale that is only for those who have never paid ends with this purchase.
    const bool onSale = services_.record.salePromotion.salePromotionData().productLocalId == pack->id;
    // Until the order is booked, nothing is announced and adverts stay on; false keeps the
    // purchase from being consumed.
    if (!services_.record.deliveries.deliverOrder(purchase.orderId, *pack)) {
        return false;
    }
    services_.disableAds();
    // The pack and the sale flag are copied, because the server answers after this method has
    // returned. The result does not wait for that answer: the booked order is what counts.
    sendCoins([this, pack = *pack, onSale](int balance) {
        report(onSale ? "BUY_SALEPROMOTION_SUCCESS" : "BUY_GOLD_SUCCESS", pack, pack.localStringId, balance);
        dispatch(StoreBuyCoin{pack});
    });
    return true;
}

// A gift that the catalogue lacks is still handed out, with a default Product supplying title and
// bonus. Items are announced at once, coins only after sendCoins() has its answer.
void Store::addFreeProduct(const FreeBonusGetData& gift) {
    const auto product = catalogue_.getProductForLocalID(gift.id);
    const Product known = product.value_or(Product());
    // Worked out once, so both events of a coin gift carry the same figures.
    const AnalyticsNumbers numbers{gift.id.value(), gift.qty, ABSENT, days()};
    services_.analytics.event("FREE_BONUS", numbers, {known.title});

    if (gift.id < PRODUCT_COIN) {
        services_.record.deliveries.giveItem({gift.id, gift.qty});
        return dispatch(StoreAddFreeProduct{{gift.id, gift.qty, PurchaseError::FreeProduct}});
    }
    services_.record.deliveries.giveCoins(gift.qty, known.bonus);
    sendCoins([=, this](int balance) {
        dispatch(StoreAddFreeProduct{{gift.id, gift.qty, PurchaseError::FreeProduct, product}});
        services_.analytics.event("FREE_BONUS_SUCCESS", numbers, {known.title, "", "", balance});
    });
}

void Store::sendCoins(std::function<void(int balance)> done) {
    dispatch(StoreConnectionStart{});
    // The confirmation flag is ignored on purpose: the coins are booked already, so the caller's
    // success event follows either way and closes the StoreConnectionStart.
    services_.record.coins.sendBooked(
        COIN_RETRIES, lifetime().guard([done = std::move(done)](int balance, bool) { done(balance); }));
}

void Store::report(std::string_view event, const CoinPurchase& purchase, AnalyticsText detail,
                   AnalyticsText balance) {
    const Product& product = purchase.product;
    services_.analytics.event(event,
                              {product.id.value(), purchase.quantity, parseNumber(product.price), days()},
                              {product.title, purchaseLocation_, std::move(detail), std::move(balance)});
}

void Store::report(std::string_view event, const Product& pack, AnalyticsText detail, AnalyticsText balance) {
    // Uses priceGlobal, the plain number, because after a merge the price field holds the
    // platform's display text.
    services_.analytics.event(event, {pack.id.value(), pack.qty, parseNumber(pack.priceGlobal), days()},
                              {pack.title, purchaseLocation_, std::move(detail), std::move(balance)});
}

} // namespace lumora
