#pragma once

#include "dialogs/shop/shop_data.hpp"

namespace lumora {

class OfferClock;

struct TimeLeft {
    int days = 0;
    int hours = 0;
};

/// A product as it is offered now: by the sale, or by its own entry in the catalogue.
struct OfferTerms {
    enum class Kind { Sale, Special, SpecialLimited };

    Kind kind = Kind::Special;
    Product product;
    std::string price;
    std::string oldPrice;
    /// In percent.
    int discount = 0;
    std::string message;
    TimeLeft left;

    [[nodiscard]] bool isBundle() const { return !product.bonus.empty(); }
    [[nodiscard]] bool runsOut() const { return kind != Kind::Special; }
};

[[nodiscard]] OfferTerms saleTerms(const SalePromotionData& sale, const Product& product, Instant now);
[[nodiscard]] OfferTerms limitedTerms(const Product& product, const OfferClock& clock);
/// Those that run out, the sale, and those that stay; within a group, bundles come first.
[[nodiscard]] std::vector<OfferTerms> listOffers(const StoreDialogData& data, const OfferClock& clock,
                                                 Instant now);

enum class Wording { Short, Full, Long };

/// In days, or on the last day in hours. Empty once the time is up.
[[nodiscard]] std::string timeLeftText(const OfferClock& clock, TimeLeft left, Wording wording);

/// What a shop's row says across its middle; the values index the ribbons' texts and tints.
enum class Ribbon { None, Popular, Best, Sale, New, Special };

[[nodiscard]] Ribbon packRibbon(const Product& pack, const std::optional<SalePromotionData>& sale);
[[nodiscard]] Ribbon offerRibbon(const Product& offer, const std::optional<SalePromotionData>& sale);

} // namespace lumora
