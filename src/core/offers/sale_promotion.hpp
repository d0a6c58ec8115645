#pragma once

#include "core/config/config_store.hpp"
#include "core/text/local.hpp"

namespace lumora {

/// The font draws the rouble sign under "#".
[[nodiscard]] std::string displayPrice(std::string_view price);
/// The whole price that `discount` percent off would bring down to `price`; 0 when there is no such price.
[[nodiscard]] double priceBeforeDiscount(double price, int discount);

/// A sale, ready to be shown. The initial values are those of no sale.
struct SalePromotionData {
    /// The catalogue's entry, when it has one.
    std::optional<Product> productData;
    std::string product = "undefined";
    ProductId productLocalId = ProductId{-1};
    /// Empty when unknown.
    std::string oldprice = "0";
    std::string newprice = "0";
    int discount = 0;
    /// Such as "50%".
    std::string percents;
    std::string text;
    Instant start = 0;
    Instant end = 0;
};

/// Joins the sale that the operators have announced with the catalogue and the store's prices.
class SalePromotion {
public:
    SalePromotion(const ConfigStore& config, const CorePorts& ports, const WallClock& clock,
                  const Local& local)
        : config_(config), ports_(ports), clock_(clock), local_(local) {}

    /// A sale runs, and the catalogue has its product.
    [[nodiscard]] bool salePromotionEnabled() const;
    [[nodiscard]] SalePromotionData salePromotionData() const;

private:
    void fillPrices(const SaleOffer& sale, SalePromotionData& data) const;

    const ConfigStore& config_;
    const CorePorts& ports_;
    const WallClock& clock_;
    const Local& local_;
};

} // namespace lumora
