#pragma once

#include "platform/signal.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace lumora {

struct ItemDetails {
    std::string productId;
    std::string title;
    std::string description;
    std::string priceText;
    std::int64_t priceMicros = 0;
    std::string currency;
};

/// An item that has been paid for. The player owns it until it is consumed.
struct Purchase {
    std::string productId;
    std::string orderId;
};

struct PurchaseFailure {
    static constexpr int CANCELLED = 1;
    static constexpr int ITEM_UNAVAILABLE = 4;
    static constexpr int STORE_ERROR = 6;
    static constexpr int ALREADY_OWNED = 7;

    std::string productId;
    int code = 0;
    std::string text;
};

/// The platform store's in-app billing. Each call is answered later, by one of the two signals below it.
class Billing {
public:
    virtual ~Billing() = default;

    [[nodiscard]] virtual bool supported() const = 0;
    [[nodiscard]] virtual bool running() const = 0;

    virtual void start(const std::string& publicKey) = 0;
    Signal<> started;
    Signal<std::string> startFailed;

    /// Ids that the store does not know are left out of the answer.
    virtual void loadItemDetails(const std::vector<std::string>& productIds) = 0;
    Signal<std::vector<ItemDetails>> itemDetailsLoaded;
    Signal<std::string> itemDetailsFailed;

    virtual void loadInventory() = 0;
    Signal<std::vector<Purchase>> inventoryLoaded;
    Signal<std::string> inventoryFailed;

    virtual void purchase(const std::string& productId) = 0;
    Signal<Purchase> purchased;
    Signal<PurchaseFailure> purchaseFailed;

    virtual void consume(const Purchase& purchase) = 0;
    Signal<Purchase> consumed;
    Signal<std::string> consumeFailed;
};

} // namespace lumora
