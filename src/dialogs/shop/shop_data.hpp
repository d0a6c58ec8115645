#pragma once

#include "core/config/product.hpp"
#include "core/offers/sale_promotion.hpp"

#include <optional>
#include <vector>

namespace lumora {

/// What the three shops show.
struct StoreDialogData {
    /// The whole catalogue; for the special offers, those without a time limit.
    std::vector<Product> productsData;
    std::optional<SalePromotionData> saleData;
    /// For the special offers only.
    std::vector<Product> limitedProductsData;
    /// For the sale promotion only, where it wins over `saleData`.
    std::optional<Product> specialOfferData;
};

/// A booster or the refill of lives, offered for coins.
struct BuyOfferData {
    ProductId id;
    int cost = 0;
    /// The quantity.
    int value = 0;
};

} // namespace lumora
