#pragma once

#include "platform/clock.hpp"
#include "platform/device/billing.hpp"
#include "platform/storage/storage.hpp"

namespace lumora {

/// The test store's books: what the player has bought and the game has not consumed yet. A change that
/// cannot be saved does not happen.
class OwnedItems {
public:
    OwnedItems(Storage& storage, const WallClock& clock);

    [[nodiscard]] const std::vector<Purchase>& items() const { return items_; }
    /// Under an order id that was never given before.
    [[nodiscard]] std::optional<Purchase> add(const std::string& productId);
    [[nodiscard]] bool remove(const std::string& orderId);

private:
    bool replace(std::vector<Purchase> items);

    Storage& storage_;
    const WallClock& clock_;
    std::vector<Purchase> items_;
    std::int64_t orders_ = 0;
};

} // namespace lumora
