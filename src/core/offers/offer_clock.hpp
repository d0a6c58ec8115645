#pragma once

#include "core/config/offer.hpp"
#include "core/config/product.hpp"
#include "core/record/player_store.hpp"
#include "core/text/local.hpp"

namespace lumora {

/// Offers run on the player's own calendar, whose day 1 is the first 24 hours after the first run.
class OfferClock {
public:
    OfferClock(PlayerStore& store, const WallClock& clock, const Local& local)
        : store_(store), clock_(clock), local_(local) {}

    /// Counted from 1, and folded back into the offer's first cycle when it repeats.
    [[nodiscard]] int getSpecialOfferDay(int startDay = 0, int repeatEveryDays = 0) const;
    [[nodiscard]] int getSpecialOfferHour(int startDay = 0, int repeatEveryDays = 0) const;

    /// 0 for anything but a special offer.
    [[nodiscard]] int daysLeft(const Product& product) const;
    [[nodiscard]] int hoursLeft(const Product& product) const;

    /// Empty when nothing is left. `stringId` is a family of plural forms.
    [[nodiscard]] std::string
    daysLeftText(int days, std::string_view stringId = strings::DIALOGS_LIMITEDSHORT_PLURAL) const;
    [[nodiscard]] std::string
    hoursLeftText(int hours, std::string_view stringId = strings::DIALOGS_LIMITEDSHORT_HOURS_PLURAL) const;

    /// When that type was last shown. One that never was is stored as 0.
    Instant getOfferTimestamp(OfferType type);
    void setOfferTimestamp(OfferType type, Instant value);

private:
    [[nodiscard]] std::string countdownText(int count, std::string_view stringId) const;

    PlayerStore& store_;
    const WallClock& clock_;
    const Local& local_;
};

} // namespace lumora
