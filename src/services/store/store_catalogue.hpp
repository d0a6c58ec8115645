#pragma once

#include "core/config/product.hpp"
#include "platform/lifetime.hpp"

#include <functional>
#include <optional>

namespace lumora {

class Analytics;
class ConfigStore;
class ProductPrices;

/// What is for sale, and for how much. The products are the configuration's; the prices of those that cost
/// money come from the platform's store. Lookups answer copies, because a download may replace the list.
class StoreCatalogue {
public:
    StoreCatalogue(ConfigStore& config, ProductPrices& prices, Analytics& analytics);

    [[nodiscard]] std::optional<Product> getProductForLocalID(ProductId id) const;
    [[nodiscard]] std::optional<Product> getProductForAndroidProductID(const std::string& storeId) const;

    /// In coins. Both report an id that the catalogue lacks, and answer 0.
    [[nodiscard]] int getStorePrice(ProductId id) const;
    [[nodiscard]] int getStoreQuantity(ProductId id) const;

    /// Whether the present list has the platform's prices.
    [[nodiscard]] bool pricesMerged() const { return updateProductsForPlatformFlag_; }
    void mergePrices(std::function<void(bool success)> done);

private:
    [[nodiscard]] Product findOrReport(ProductId id, std::string_view step) const;
    void applyPlatformPrice(Product& product) const;

    ConfigStore& config_;
    ProductPrices& prices_;
    Analytics& analytics_;
    bool updateProductsForPlatformFlag_ = false;
    Lifetime lifetime_;
};

} // namespace lumora
