/*
 * Picks an offer by walking the configured rules in order of priority until one passes three
 * tests: its level has a score, its wait is over, and its own condition holds. Waits are measured
 * from a timestamp per offer type, which showing, buying and logging in move, sometimes into the
 * future. A separate set, kept in memory, silences types already reported as shown.
 */
#include "flow/offers/offers_queue.hpp"

#include "core/config/config_store.hpp"
#include "core/offers/offer_clock.hpp"
#include "core/offers/sale_promotion.hpp"
#include "core/offers/special_offers.hpp"
#include "core/record/account.hpp"
#include "core/record/cave.hpp"
#include "core/record/dialog_states.hpp"
#include "core/record/scores.hpp"
#include "platform/arithmetic.hpp"
#include "platform/http/reachability.hpp"

#include <algorithm>

namespace lumora {
namespace {

constexpr int WELCOME_SHOWINGS = 3;

} // namespace

std::optional<OfferType> OffersQueue::takeDueOffer(bool loggedIn) {
    std::vector<Offer> rules = record_.config->offers;
    // Sorts a copy, lowest number first. Equal priorities keep the configuration's order: 2, 1, 1
    // gives the two 1s as listed, then the 2.
    std::ranges::stable_sort(rules, {}, &Offer::priority);
    for (const Offer& rule : rules) {
        if (record_.scores.score(rule.level) > 0 && rested(rule) && applies(rule.type, loggedIn)) {
            // Stamping the winner alone leaves the passed-over offers due for the next call.
            record_.offerClock.setOfferTimestamp(rule.type, clock_.now());
            return rule.type;
        }
    }
    return std::nullopt;
}

void OffersQueue::noteShown(OfferType type) {
    shownInThisRun_.insert(type);
    // Stamps move forward here, so a showing cannot cut short the rest that a purchase has set in
    // the future.
    if (clock_.now() > record_.offerClock.getOfferTimestamp(type)) {
        record_.offerClock.setOfferTimestamp(type, clock_.now());
    }
}

void OffersQueue::noteBought(ProductId pack) {
    if (pack == record_.salePromotion.salePromotionData().productLocalId) {
        record_.offerClock.setOfferTimestamp(OfferType::SalePromotion, clock_.now() + SALE_REST);
    }
}

void OffersQueue::noteLoginChange() {
    if (const auto rule = record_.config->offer(OfferType::InviteFriends)) {
        // With a timeout of 60 the stamp is set 30 minutes back, leaving 30 to wait. Whatever
        // stamp was there is replaced.
        record_.offerClock.setOfferTimestamp(rule->type,
                                             clock_.now() - nearestInt(rule->timeout / 2.0) * MS_PER_MINUTE);
    }
}

bool OffersQueue::rested(const Offer& rule) const {
    // The wait is in minutes and ends exactly on the boundary. A timeout of zero or less ignores
    // the stamp altogether.
    return rule.timeout <= 0 ||
           clock_.now() - rule.timeout * MS_PER_MINUTE >= record_.offerClock.getOfferTimestamp(rule.type);
}

bool OffersQueue::applies(OfferType type, bool loggedIn) const {
    if (shownInThisRun_.contains(type)) {
        return false;
    }
    switch (type) {
    case OfferType::SalePromotion: return record_.salePromotion.salePromotionEnabled();
    case OfferType::SpecialOffers:
        return record_.specialOffers.specialOffersEnabled() && !record_.specialOffers.limited().empty();
    case OfferType::FacebookConnection:
        return network_.online() && record_.dialogStates.dialogConnectFbState() == SocialTask::NotShown &&
               record_.account.fbID().empty();
    case OfferType::WelcomeUsers:
        return !loggedIn && record_.dialogStates.dialogWelcomeStateValue() < WELCOME_SHOWINGS;
    case OfferType::InviteFriends: return loggedIn && network_.online();
    case OfferType::FriendsHelp: return network_.online();
    case OfferType::ShowCave: return record_.cave.caveState() == CaveState::Unlocked;
    case OfferType::PushNotifications: break;
    }
    return false;
}

} // namespace lumora
