/*
 * Filters the catalogue by type, level reached and presence of a window; limited then also drops
 * offers by payment and time.
 */
#include "core/offers/special_offers.hpp"

namespace lumora {

std::vector<Product> SpecialOffers::unlocked(bool timed) const {
    // The largest int passes every startLevel.
    const LevelId reached =
        showHiddenProducts() ? LevelId{std::numeric_limits<int>::max()} : scores_.lastLevel();
    std::vector<Product> offers;
    std::ranges::copy_if(config_->products, std::back_inserter(offers), [&](const Product& product) {
        // A start day or a duration alone makes an offer timed.
        const bool fits = timed ? product.startDay > 0 || product.durationDays > 0
                                : product.startDay == 0 && product.durationDays == 0;
        return fits && product.type == Product::TYPE_SPECIAL_OFFER && reached >= product.startLevel;
    });
    return offers;
}

std::vector<Product> SpecialOffers::limited() const {
    std::vector<Product> offers = unlocked(true);
    if (!showHiddenProducts()) {
        std::erase_if(offers, [this](const Product& offer) {
            // Needed besides the hours left, which are also positive before the window: with start
            // day 3, day 1 has not begun.
            const bool begun =
                clock_.getSpecialOfferDay(offer.startDay, offer.repeatEveryDays) >= offer.startDay;
            return account_.isPayingUser() || !begun || clock_.hoursLeft(offer) <= 0;
        });
    }
    return offers;
}

std::vector<Product> SpecialOffers::notLimited() const {
    return unlocked(false);
}

bool SpecialOffers::specialOffersEnabled() const {
    const auto rule = config_->offer(OfferType::SpecialOffers);
    // A missing rule disables the offers.
    return rule && scores_.score(rule->level) > 0 && !(limited().empty() && notLimited().empty());
}

} // namespace lumora
