#pragma once

#include "core/config/offer.hpp"
#include "core/product_id.hpp"
#include "platform/clock.hpp"

#include <optional>
#include <set>

namespace lumora {

class Account;
class Cave;
class ConfigStore;
class DialogStates;
class OfferClock;
class Reachability;
class SalePromotion;
class Scores;
class SpecialOffers;

/// Decides which offer, if any, a map brings up unasked. The configuration says from which level on, how
/// often and in which order; each type adds a condition of its own.
class OffersQueue {
public:
    /// How much longer the sale stays away once it has been bought.
    static constexpr Millis SALE_REST = 12 * MS_PER_HOUR;

    /// The parts of the player's record that say which offers apply, and when each was last shown.
    struct Record {
        OfferClock& offerClock;
        const ConfigStore& config;
        const Scores& scores;
        const SalePromotion& salePromotion;
        const SpecialOffers& specialOffers;
        const DialogStates& dialogStates;
        const Account& account;
        const Cave& cave;
    };

    OffersQueue(Record record, const Reachability& network, const WallClock& clock)
        : record_(record), network_(network), clock_(clock) {}

    /// The first offer that is due, stamped as shown now.
    [[nodiscard]] std::optional<OfferType> takeDueOffer(bool loggedIn);

    /// The sale or the special offer has appeared, asked for or not, and is not due again in this run.
    void noteShown(OfferType type);
    /// Coins have been bought with money: the sale's own pack keeps the sale away for `SALE_REST` more.
    void noteBought(ProductId pack);
    /// The invitation comes half of its usual wait from now.
    void noteLoginChange();

private:
    [[nodiscard]] bool rested(const Offer& rule) const;
    [[nodiscard]] bool applies(OfferType type, bool loggedIn) const;

    Record record_;
    const Reachability& network_;
    const WallClock& clock_;
    std::set<OfferType> shownInThisRun_;
};

} // namespace lumora
