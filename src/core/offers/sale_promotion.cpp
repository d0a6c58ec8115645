/*
 * Assembles a sale for display in layers: defaults first, then the announced sale with its
 * catalogue entry, then prices. Announced prices are only a fallback, replaced once the store
 * knows the product. Each call reads the current sale afresh and keeps nothing between calls.
 */
#include "core/offers/sale_promotion.hpp"

#include "platform/arithmetic.hpp"
#include "platform/text/strings.hpp"

namespace lumora {
namespace {

constexpr std::string_view ROUBLE_SIGN = "\u20BD";
/// A discounted pack's store id is its regular twin's with this added.
constexpr std::string_view SALE_SUFFIX = "_sale";
constexpr int WHOLE_PERCENT = 100;

// An empty price stays empty instead of becoming a lone dollar sign.
std::string inDollars(const std::string& price) {
    return price.empty() ? "" : "$" + price;
}

std::string regularId(std::string storeId) {
    if (const auto at = storeId.find(SALE_SUFFIX); at != std::string::npos) {
        storeId.erase(at, SALE_SUFFIX.size());
    }
    return storeId;
}

} // namespace

std::string displayPrice(std::string_view price) {
    return replaceAll(price, ROUBLE_SIGN, "#");
}

double priceBeforeDiscount(double price, int discount) {
    // A price of 75 at 25 percent off gives 75 * 100 / 75 = 100. From 100 percent on, the share is
    // not positive, and the check avoids dividing by zero.
    const double share = static_cast<double>(WHOLE_PERCENT) - discount;
    return share > 0 ? nearest(price * WHOLE_PERCENT / share) : 0;
}

bool SalePromotion::salePromotionEnabled() const {
    const auto sale = ports_.mobile->currentSale();
    return sale && config_->findProduct(sale->product) != nullptr;
}

SalePromotionData SalePromotion::salePromotionData() const {
    const Instant tomorrow = clock_.now() + MS_PER_DAY;
    SalePromotionData data{.start = clock_.now(), .end = tomorrow};
    const auto sale = ports_.mobile->currentSale();
    if (!sale) {
        return data;
    }
    // Without a catalogue entry productData stays empty and the local id stays -1, but the rest is
    // still filled in.
    if (const Product* product = config_->findProduct(sale->product)) {
        data.productData = *product;
        data.productLocalId = product->id;
    }
    data.product = sale->product;
    data.discount = std::max(sale->discount, 0);
    data.percents = std::to_string(data.discount) + "%";
    data.text = sale->text.in(local_.language());
    data.start = sale->start.value_or(tomorrow);
    data.end = sale->end.value_or(tomorrow);
    fillPrices(*sale, data);
    return data;
}

void SalePromotion::fillPrices(const SaleOffer& sale, SalePromotionData& data) const {
    data.oldprice = inDollars(sale.oldprice);
    data.newprice = inDollars(sale.newprice);
    if (const auto price = ports_.mobile->storePrice(sale.product)) {
        const std::string twinId = regularId(sale.product);
        // The regular price counts as the old one only if the store also has the suffixed id.
        // Otherwise a product without a discounted version would be its own twin, and both prices
        // would be equal.
        const bool paired = ports_.mobile->storePrice(twinId + std::string(SALE_SUFFIX)).has_value();
        const auto twin = paired ? ports_.mobile->storePrice(twinId) : std::nullopt;
        data.newprice = price->formatted;
        if (twin) {
            data.oldprice = twin->formatted;
        } else if (data.discount < WHOLE_PERCENT) {
            data.oldprice = ports_.mobile->formatPrice(priceBeforeDiscount(price->amount, data.discount));
        } else {
            // Nothing can be worked out at 100 percent or more, so the announced old price goes
            // too, rather than stand beside a store price.
            data.oldprice.clear();
        }
    }
    // Comes last so that announced, store and computed prices are all converted.
    data.oldprice = displayPrice(data.oldprice);
    data.newprice = displayPrice(data.newprice);
}

} // namespace lumora
