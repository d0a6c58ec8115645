#pragma once

#include "core/config/product.hpp"
#include "core/record/account.hpp"
#include "core/record/boosters.hpp"
#include "core/record/coins.hpp"
#include "core/record/lives.hpp"

#include <span>

namespace lumora {

/// Puts goods into the record. Coins and the items that come with them reach the disk in one write, so no
/// crash can leave half a delivery; `Coins::sendBooked` then takes the coins to the server.
class Deliveries {
public:
    Deliveries(PlayerStore& store, Account& account, Coins& coins, Boosters& boosters, Lives& lives)
        : store_(store), account_(account), coins_(coins), boosters_(boosters), lives_(lives) {}

    /// Some of a booster, or a full set of lives. Coins are no item, and are ignored.
    void giveItem(ProductAmount item);
    void giveCoins(int coins, std::span<const ProductAmount> bonus);
    /// True once the order is safe on the disk, now or earlier: it is credited once, however often it comes.
    /// After false nothing has changed, and the order must come again.
    [[nodiscard]] bool deliverOrder(const std::string& orderId, const Product& pack);

private:
    void book(int coins, std::span<const ProductAmount> bonus);

    PlayerStore& store_;
    Account& account_;
    Coins& coins_;
    Boosters& boosters_;
    Lives& lives_;
};

} // namespace lumora
