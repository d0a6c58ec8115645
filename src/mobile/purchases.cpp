/*
 * Takes a purchase from the player's request to the delivered goods, driven by the signals of the
 * billing service. The constructor subscribes to them; initIAPStore() then sets the game's
 * handlers and starts billing, and the started signal asks for the inventory and the prices. New
 * purchases and items still owned from earlier both end in provideContent(), which consumes an
 * item only when the game's handler accepts it. Most checks that fail end in an alert to the
 * player, and the handlers are used only while their owner lives.
 */
#include "mobile/purchases.hpp"

#include "platform/log.hpp"

namespace lumora {

Purchases::Purchases(const Services& services, const PlatformConfig& config, std::string feedbackAddress,
                     std::string language)
    : services_(services),
      config_(config),
      feedbackAddress_(std::move(feedbackAddress)),
      language_(std::move(language)) {
    listenToBilling();
}

void Purchases::listenToBilling() {
    Billing& billing = services_.billing;
    billing.started.connect(lifetime_, [this] {
        services_.billing.loadInventory();
        services_.prices.loadProductDetails();
    });
    // Whatever the inventory still lists was not consumed, so it goes through delivery again. This
    // is how a purchase cut short by a crash or a refused delivery reaches the game later.
    billing.inventoryLoaded.connect(lifetime_, [this](const std::vector<Purchase>& owned) {
        for (const auto& purchase : owned) {
            provideContent(purchase);
        }
    });
    billing.purchased.connect(lifetime_, [this](const auto& purchase) { onPurchased(purchase); });
    billing.purchaseFailed.connect(lifetime_, [this](const auto& failure) { onFailed(failure); });

    Log& log = services_.log;
    billing.consumed.connect(lifetime_,
                             [&log](const Purchase& item) { log.info("Consumed {}", item.productId); });
    for (auto* failure : {&billing.startFailed, &billing.inventoryFailed, &billing.consumeFailed}) {
        failure->connect(lifetime_,
                         [&log](const std::string& reason) { log.warning("Billing: {}", reason); });
    }
}

void Purchases::initIAPStore(const Lifetime& owner, PurchasedHandler purchased, FailedHandler failed) {
    if (!services_.billing.supported()) {
        services_.log.info("In-App Billing is not supported.");
        return;
    }
    if (config_.androidlicensekey.empty()) {
        services_.log.warning("License key for In-App Billing is not set.");
        return;
    }

    // Has to be read before the new handler is stored, as a handler already present is the sign
    // that billing was started.
    const bool startedBefore = purchased_ != nullptr;
    client_ = owner.watch();
    purchased_ = std::move(purchased);
    failed_ = std::move(failed);
    // On a repeated call the started signal is not waited for, so its two requests are made here.
    // The new handlers are already in place and receive what is still undelivered.
    if (startedBefore) {
        services_.billing.loadInventory();
        services_.prices.loadProductDetails(true);
    } else {
        services_.billing.start(config_.androidlicensekey);
    }
}

bool Purchases::isIAPAvailable() const {
    return client_.alive() && services_.billing.running();
}

// The checks run from the general to the particular, so the player is told the first reason that
// applies. Nothing is marked as in progress until all of them have passed.
void Purchases::purchaseProduct(const std::string& productId) {
    if (!services_.billing.supported()) {
        tell("Billing Service not supported",
             "Purchase could not be started because Billing Service is not supported.",
             {"Оплата не поддерживается", "Покупка невозможна: это устройство не поддерживает оплату."});
    } else if (!client_.alive()) {
        services_.log.warning("A purchase was asked for, but billing was never started.");
    } else if (!services_.billing.running()) {
        tell("Store not available", "Purchases are not allowed, please check your settings.",
             {"Магазин недоступен", "Покупки запрещены. Проверьте настройки устройства."});
    } else if (!isOnSale(productId)) {
        tell("Invalid product", "The product is not available: " + productId,
             {"Товар недоступен", "Этот товар нельзя купить: " + productId});
    } else {
        // Set before the call, so that an answer arriving during it can clear the flag and is not
        // overwritten.
        inProgress_ = true;
        services_.billing.purchase(productId);
        // The title and price are wanted once the store answers, for the attribution record or the
        // failure alert, so missing ones are asked for now.
        if (services_.prices.details(productId) == nullptr) {
            services_.prices.loadProductDetails();
        }
    }
}

void Purchases::onPurchased(const Purchase& purchase) {
    // Delivery comes first and does not wait for product details, which only the measurement
    // needs. Items from the inventory go straight to provideContent() and are not measured here.
    provideContent(purchase);
    const auto* item = services_.prices.details(purchase.productId);
    if (item != nullptr && services_.attribution.running()) {
        services_.attribution.measurePurchase({.title = item->title,
                                               .price = services_.prices.price(item->productId)->amount,
                                               .currency = item->currency,
                                               .orderId = purchase.orderId});
    }
}

void Purchases::onFailed(const PurchaseFailure& failure) {
    inProgress_ = false;
    const auto* item = services_.prices.details(failure.productId);
    const auto subject =
        fmt::format("The purchase of item \"{}\"", item != nullptr ? item->title : failure.productId);

    // The store refuses a second purchase while the first is unconsumed. Loading the inventory
    // again sends the old one through provideContent(), and once it is consumed the product can be
    // bought anew. This case comes before the game's own failure handler, which is not told of it.
    if (failure.code == PurchaseFailure::ALREADY_OWNED) {
        services_.billing.loadInventory();
        tell(
            "Purchase Error",
            subject +
                " has failed because a previous purchase was not processed correctly. This is now corrected.",
            {"Ошибка покупки", "Покупка не прошла: предыдущая не была завершена. Теперь мы её завершили — "
                               "попробуйте ещё раз."});
    } else if (failed_ && client_.alive()) {
        failed_(failure.productId);
    } else {
        tell("Store Error",
             fmt::format("{} has failed with error {}. No money was taken from your account.", subject,
                         failure.code),
             {"Ошибка магазина",
              fmt::format("Покупка не прошла (ошибка\u00A0{}). Деньги не списаны.", failure.code)});
    }
    services_.analytics.logError("iapPurchaseFailed", failure.text);
}

void Purchases::provideContent(const Purchase& purchase) {
    inProgress_ = false;
    // The handler may refer to its owner, so it must not be called once the owner is gone. The
    // item then stays unconsumed.
    if (!client_.alive()) {
        alertUndelivered();
        services_.analytics.logError("iapNoPurchaseHandler", "Purchase handler is null in provideContent!");
    } else if (!isOnSale(purchase.productId)) {
        // An id missing from the configured list is neither delivered nor consumed.
        tell("Invalid product", "The product you tried to piurchase does not exist: " + purchase.productId,
             {"Товар недоступен", "Такого товара нет: " + purchase.productId});
    } else if (!purchased_(purchase)) {
        alertUndelivered();
    } else {
        // Consuming gives up the store's record of the item, so it must follow the handler's true.
        // If the game stops between the two, the next inventory lists the item again, and the
        // handler has to recognise the repeat and return true without paying out twice.
        services_.billing.consume(purchase);
        recordDelivery(purchase.productId);
    }
}

void Purchases::recordDelivery(const std::string& productId) {
    // Checked before the update below sets the flag, so the event is logged for the first delivery
    // only. The same flag ends the sales meant for players who have not paid.
    if (!services_.store->payinguser) {
        services_.analytics.logEvent("kvPayingUser", {});
    }
    services_.store.update([&productId](KVSaveData& data) {
        data.payinguser = true;
        data.delivered[productId] = true;
    });
}

void Purchases::alertUndelivered() {
    tell("Store Error", "Purchase could not be delivered! Please contact the developer: " + feedbackAddress_,
         {"Ошибка магазина", "Не удалось зачислить покупку. Напишите нам: " + feedbackAddress_});
}

void Purchases::tell(std::string title, std::string message, Gloss russian) {
    // Other languages get an empty Gloss and so the English text alone.
    services_.dialogs.showAlert(std::move(title), std::move(message),
                                language_ == "ru" ? std::move(russian) : Gloss{});
}

// An exact match against the configured ids; with an empty list nothing can be bought or
// delivered.
bool Purchases::isOnSale(const std::string& productId) const {
    return std::ranges::find(config_.iapids, productId) != config_.iapids.end();
}

} // namespace lumora
