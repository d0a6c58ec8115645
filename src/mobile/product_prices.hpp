#pragma once

#include "core/platform_config.hpp"
#include "mobile/state/mobile_store.hpp"
#include "platform/device/billing.hpp"
#include "platform/device/tracking.hpp"

namespace lumora {

/// What the platform's store calls the game's products, and asks for them.
class ProductPrices {
public:
    using Callback = std::function<void(bool loaded)>;

    ProductPrices(Billing& billing, OutsideAnalytics& analytics, MobileStore& store,
                  const PlatformConfig& config, std::string language);

    /// Answers at once when every price is known, or when billing is not running. A request that still
    /// waits is dropped unanswered.
    void loadProductDetails(const Lifetime& owner, Callback callback);
    /// With no answer; a request that waits goes on waiting.
    void loadProductDetails(bool forceReload = false);

    /// Null, or nothing, until the store has answered, and for a product that it does not list.
    [[nodiscard]] const ItemDetails* details(std::string_view productId) const;
    [[nodiscard]] std::optional<StorePrice> price(std::string_view productId) const;
    /// In the store's currency; a plain number while that is not known.
    [[nodiscard]] std::string formatPrice(double amount) const;

private:
    [[nodiscard]] bool allKnown() const;
    void onLoaded(const std::vector<ItemDetails>& items);
    void answer(bool loaded);

    Billing& billing_;
    MobileStore& store_;
    const PlatformConfig& config_;
    std::string language_;
    std::optional<std::vector<ItemDetails>> items_;
    std::string currency_;
    Callback pending_;
    Lifetime lifetime_;
};

} // namespace lumora
