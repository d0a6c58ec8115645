/*
 * Works out from the stored sales and the clock which offer runs now, with its price and the
 * minutes passed and left. Sales timed from the first launch are tried before the dated one.
 */
#include "mobile/sale_offers.hpp"

#include <cmath>

namespace lumora {

std::optional<IAPSaleData> SaleOffers::getIAPSaleData() const {
    const auto sale = getPushSaleData();
    return sale ? sale : getIAPDealData();
}

std::optional<IAPSaleData> SaleOffers::getPushSaleData() const {
    if (!store_->iappushdata || store_->payinguser) {
        return std::nullopt;
    }
    const double days = static_cast<double>(clock_.now() - store_->firstlaunchtime) / MS_PER_DAY;
    for (const auto& sale : *store_->iappushdata) {
        const double intoRun = std::fmod(days - sale.start, sale.repeat);
        // With start 2, repeat 7 and duration 1, day 9.5 is 0.5 days into the second run, so 720
        // minutes have passed and 720 remain. Before the start fmod is negative and would pass the
        // second test alone.
        if (sale.start <= days && intoRun < sale.duration) {
            return running(sale.offer, intoRun * MS_PER_DAY, (sale.duration - intoRun) * MS_PER_DAY);
        }
    }
    return std::nullopt;
}

std::optional<IAPSaleData> SaleOffers::getIAPDealData() const {
    const auto& sale = store_->iapsaledata;
    if (!sale || (!sale->allusers && store_->payinguser)) {
        return std::nullopt;
    }
    const Instant now = clock_.now();
    const Millis passed = now - sale->offer.start.value_or(now);
    const Millis remaining = sale->offer.end.value_or(now) - now;
    // A missing start or end was replaced by now and gives 0, so a sale needs both dates to run.
    if (passed <= 0 || remaining <= 0) {
        return std::nullopt;
    }
    return running(sale->offer, static_cast<double>(passed), static_cast<double>(remaining));
}

IAPSaleData SaleOffers::running(const SaleOffer& offer, double passedMs, double remainingMs) const {
    const auto price = prices_.price(offer.product);
    return {.offer = offer,
            .price = price ? std::optional(price->formatted) : std::nullopt,
            .timepassed = passedMs / MS_PER_MINUTE,
            .timeremaining = remainingMs / MS_PER_MINUTE};
}

} // namespace lumora
