/*
 * Finds products in the configuration's list and lays the platform's prices over it. mergePrices()
 * edits a copy of the list, stores it back in the configuration and raises a flag; a new
 * configuration document lowers that flag, which tells the store to merge again. Lookups read the
 * current list each time and keep nothing of their own.
 */
#include "services/store/store_catalogue.hpp"

#include "core/config/config_store.hpp"
#include "core/offers/sale_promotion.hpp"
#include "mobile/product_prices.hpp"
#include "platform/arithmetic.hpp"
#include "platform/text/numbers.hpp"

#include <algorithm>

namespace lumora {
namespace {

// Compares the chosen member and copies the first match; the result is empty when nothing matches.
template <typename Key>
std::optional<Product> findBy(const std::vector<Product>& products, Key Product::*key, const Key& value) {
    const auto found = std::ranges::find(products, value, key);
    return found == products.end() ? std::nullopt : std::optional(*found);
}

} // namespace

StoreCatalogue::StoreCatalogue(ConfigStore& config, ProductPrices& prices, Analytics& analytics)
    : config_(config), prices_(prices), analytics_(analytics) {
    // A new document brings the configured prices back, and products that the platform has not confirmed.
    config.changed.connect(lifetime_, [this] { updateProductsForPlatformFlag_ = false; });
}

std::optional<Product> StoreCatalogue::getProductForLocalID(ProductId id) const {
    return findBy(config_->products, &Product::id, id);
}

std::optional<Product> StoreCatalogue::getProductForAndroidProductID(const std::string& storeId) const {
    // Products without a store id have an empty androidId, so an empty search text would match the
    // first of them.
    return storeId.empty() ? std::nullopt : findBy(config_->products, &Product::androidId, storeId);
}

int StoreCatalogue::getStorePrice(ProductId id) const {
    // The configured price is text: "750" gives 750, and a text that is not a number gives 0.
    return toInt(parseNumber(findOrReport(id, "getStorePrice").price).value_or(0));
}

int StoreCatalogue::getStoreQuantity(ProductId id) const {
    return findOrReport(id, "getStoreQuantity").qty;
}

Product StoreCatalogue::findOrReport(ProductId id, std::string_view step) const {
    const auto product = getProductForLocalID(id);
    if (!product) {
        analytics_.error({"Store", step, "product null", id}, {id.value()});
    }
    // The default Product lets both callers go on without a check of their own.
    return product.value_or(Product());
}

// Calls back on failure too; the list and the flag then stay as they were.
void StoreCatalogue::mergePrices(std::function<void(bool success)> done) {
    prices_.loadProductDetails(lifetime_, [this, done = std::move(done)](bool loaded) {
        if (loaded) {
            // Read when the answer arrives, not when the request is made, so a document that came
            // in between is not overwritten with older products.
            std::vector<Product> products = config_->products;
            for (Product& product : products) {
                applyPlatformPrice(product);
            }
            config_.setConfigProducts(std::move(products));
            // Raised only after the list is stored, because a change signal from the configuration
            // lowers it, and before the callback, which may ask pricesMerged().
            updateProductsForPlatformFlag_ = true;
        } else {
            analytics_.error({"Store", "updProd_android", "load error"});
        }
        done(loaded);
    });
}

void StoreCatalogue::applyPlatformPrice(Product& product) const {
    if (product.androidId.empty()) {
        return;
    }
    // Set for each product with a store id once the details have loaded, even if no price is found
    // for it.
    product.valid = true;
    const auto price = prices_.price(product.androidId);
    if (price) {
        // An empty display text keeps the configured one, while the numeric priceGlobal is
        // replaced in either case.
        product.price = price->formatted.empty() ? product.price : displayPrice(price->formatted);
        product.priceGlobal = formatNumber(price->amount);
    }
    if (product.type == Product::TYPE_SPECIAL_OFFER) {
        // Calculated from the numeric amount, since a formatted price cannot be calculated with.
        const double before = priceBeforeDiscount(price ? price->amount : 0, product.discount);
        product.oldPrice = displayPrice(prices_.formatPrice(before));
    }
}

} // namespace lumora
