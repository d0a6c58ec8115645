#pragma once

#include "core/offers/offer_clock.hpp"
#include "core/record/account.hpp"
#include "core/record/scores.hpp"

namespace lumora {

/// Which of the catalogue's special offers the player may see now.
class SpecialOffers {
public:
    SpecialOffers(const ConfigStore& config, const Account& account, const Scores& scores,
                  const OfferClock& clock, const CorePorts& ports)
        : config_(config), account_(account), scores_(scores), clock_(clock), ports_(ports) {}

    /// Those whose window is open; none for a player who has paid.
    [[nodiscard]] std::vector<Product> limited() const;
    /// Those without a window.
    [[nodiscard]] std::vector<Product> notLimited() const;
    /// The offers' level is won, and there is something to offer.
    [[nodiscard]] bool specialOffersEnabled() const;
    /// The operators' switch that shows every offer, for testing.
    [[nodiscard]] bool showHiddenProducts() const { return ports_.mobile->showHiddenIAPs(); }

private:
    [[nodiscard]] std::vector<Product> unlocked(bool timed) const;

    const ConfigStore& config_;
    const Account& account_;
    const Scores& scores_;
    const OfferClock& clock_;
    const CorePorts& ports_;
};

} // namespace lumora
