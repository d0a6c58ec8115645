#include "core/record/deliveries.hpp"

#include <algorithm>

namespace lumora {

void Deliveries::giveItem(ProductAmount item) {
    if (item.id == STORE_HEART_ID) {
        lives_.refill();
    } else if (item.id < PRODUCT_COIN) {
        boosters_.add(item.id, item.qty);
    }
}

void Deliveries::giveCoins(int coins, std::span<const ProductAmount> bonus) {
    store_.flushTogether([&] { book(coins, bonus); });
}

bool Deliveries::deliverOrder(const std::string& orderId, const Product& pack) {
    if (std::ranges::count(store_->deliveredOrders, orderId) > 0) {
        return true;
    }
    const SharedUserData before = store_.data();
    const bool stored = store_.flushTogether([&] {
        book(pack.qty, pack.bonus);
        account_.setPayingUser();
        // Orders without an id cannot be told apart, and the second must not pass for the first.
        if (!orderId.empty()) {
            store_->deliveredOrders.push_back(orderId);
        }
    });
    // Left in memory, the coins could reach the server while the disk knows nothing of their order.
    if (!stored) {
        store_.data() = before;
    }
    return stored;
}

void Deliveries::book(int coins, std::span<const ProductAmount> bonus) {
    coins_.book(coins);
    for (const ProductAmount& item : bonus) {
        giveItem(item);
    }
}

} // namespace lumora
