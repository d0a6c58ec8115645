#pragma once

#include "mobile/product_prices.hpp"
#include "mobile/state/mobile_store.hpp"

namespace lumora {

/// Which of the stored sales runs now. It is worked out anew on every call.
class SaleOffers {
public:
    SaleOffers(const MobileStore& store, const ProductPrices& prices, const WallClock& clock)
        : store_(store), prices_(prices), clock_(clock) {}

    /// A sale that is timed from the installation hides a dated one.
    [[nodiscard]] std::optional<IAPSaleData> getIAPSaleData() const;
    [[nodiscard]] std::optional<IAPSaleData> getPushSaleData() const;
    [[nodiscard]] std::optional<IAPSaleData> getIAPDealData() const;

private:
    [[nodiscard]] IAPSaleData running(const SaleOffer& offer, double passedMs, double remainingMs) const;

    const MobileStore& store_;
    const ProductPrices& prices_;
    const WallClock& clock_;
};

} // namespace lumora
