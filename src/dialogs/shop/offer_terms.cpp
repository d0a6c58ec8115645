/*
 * Brings catalogue products and the sale into one form, `OfferTerms`, and chooses the words for
 * the time left and the ribbon. A sale supplies its own prices, discount and message, while other
 * offers take them from their product. The time left is worked out when the terms are made, and
 * `timeLeftText` words that stored value, so terms that are kept do not count down.
 */
#include "dialogs/shop/offer_terms.hpp"

#include "core/day_arithmetic.hpp"
#include "core/offers/offer_clock.hpp"

#include <algorithm>
#include <array>

namespace lumora {
namespace {

struct PluralIds {
    std::string_view days;
    std::string_view hours;
};

/// By `Wording`.
constexpr std::array<PluralIds, 3> TIME_LEFT_IDS{{
    {strings::DIALOGS_LIMITEDSHORT_PLURAL, strings::DIALOGS_LIMITEDSHORT_HOURS_PLURAL},
    {strings::DIALOGS_LIMITEDFULL_PLURAL, strings::DIALOGS_LIMITEDFULL_HOURS_PLURAL},
    {strings::DIALOGS_LIMITEDMAX_PLURAL, strings::DIALOGS_LIMITEDMAX_HOURS_PLURAL},
}};

constexpr int HOURS_PER_DAY = 24;

OfferTerms ownTerms(const Product& product, OfferTerms::Kind kind, TimeLeft left) {
    return {kind, product, product.price, product.oldPrice, product.discount, product.description, left};
}

// Works on a copy, so the caller's list keeps its order. The partition is stable: bundles, and
// likewise the rest, stay in the order in which they came.
std::vector<Product> bundlesFirst(std::vector<Product> products) {
    std::ranges::stable_partition(products, [](const Product& product) { return !product.bonus.empty(); });
    return products;
}

} // namespace

OfferTerms saleTerms(const SalePromotionData& sale, const Product& product, Instant now) {
    const TimeLeft left{getDaysBetweenDates(now, sale.end, true), getHoursBetweenDates(now, sale.end, true)};
    return {OfferTerms::Kind::Sale, product, sale.newprice, sale.oldprice, sale.discount, sale.text, left};
}

OfferTerms limitedTerms(const Product& product, const OfferClock& clock) {
    return ownTerms(product, OfferTerms::Kind::SpecialLimited,
                    {clock.daysLeft(product), clock.hoursLeft(product)});
}

std::vector<OfferTerms> listOffers(const StoreDialogData& data, const OfferClock& clock, Instant now) {
    std::vector<OfferTerms> offers;
    for (const Product& product : bundlesFirst(data.limitedProductsData)) {
        offers.push_back(limitedTerms(product, clock));
    }
    // A sale that carries no product is left out of the list.
    if (data.saleData && data.saleData->productData) {
        offers.push_back(saleTerms(*data.saleData, *data.saleData->productData, now));
    }
    for (const Product& product : bundlesFirst(data.productsData)) {
        offers.push_back(ownTerms(product, OfferTerms::Kind::Special, {}));
    }
    return offers;
}

std::string timeLeftText(const OfferClock& clock, TimeLeft left, Wording wording) {
    const PluralIds& ids = TIME_LEFT_IDS[static_cast<std::size_t>(wording)];
    // One day and 30 hours is told in days, one day and 5 hours in hours; from two days on, the
    // hours do not matter.
    return left.hours >= HOURS_PER_DAY || left.days > 1 ? clock.daysLeftText(left.days, ids.days)
                                                        : clock.hoursLeftText(left.hours, ids.hours);
}

Ribbon packRibbon(const Product& pack, const std::optional<SalePromotionData>& sale) {
    if (sale && sale->productLocalId == pack.id) {
        return Ribbon::Sale;
    }
    // Numbers beyond the enum are brought to its ends, 9 to `Special` and -1 to `None`, because
    // the result serves as an index.
    return std::clamp(static_cast<Ribbon>(pack.promoIcon), Ribbon::None, Ribbon::Special);
}

Ribbon offerRibbon(const Product& offer, const std::optional<SalePromotionData>& sale) {
    // For types above a coin pack the sale is not consulted, even if it is for this very product.
    return offer.type > Product::TYPE_COIN_PACK ? Ribbon::Special : packRibbon(offer, sale);
}

} // namespace lumora
