#include "flow/offers/offers_queue.hpp"

#include "core/save_manager.hpp"
#include "platform/arithmetic.hpp"
#include "platform/http/reachability.hpp"

#include <algorithm>

namespace lumora {
namespace {

constexpr int WELCOME_SHOWINGS = 3;

} // namespace

std::optional<OfferType> OffersQueue::takeDueOffer(bool loggedIn) {
    std::vector<Offer> rules = save_.config->offers;
    std::ranges::stable_sort(rules, {}, &Offer::priority);
    for (const Offer& rule : rules) {
        if (save_.scores.score(rule.level) > 0 && rested(rule) && applies(rule.type, loggedIn)) {
            save_.offerClock.setOfferTimestamp(rule.type, clock_.now());
            return rule.type;
        }
    }
    return std::nullopt;
}

void OffersQueue::noteShown(OfferType type) {
    shownInThisRun_.insert(type);
    if (clock_.now() > save_.offerClock.getOfferTimestamp(type)) {
        save_.offerClock.setOfferTimestamp(type, clock_.now());
    }
}

void OffersQueue::noteSaleBought() {
    save_.offerClock.setOfferTimestamp(OfferType::SalePromotion, clock_.now() + SALE_REST);
}

void OffersQueue::noteLoginChange() {
    if (const auto rule = save_.config->offer(OfferType::InviteFriends)) {
        save_.offerClock.setOfferTimestamp(rule->type,
                                           clock_.now() - nearestInt(rule->timeout / 2.0) * MS_PER_MINUTE);
    }
}

bool OffersQueue::rested(const Offer& rule) const {
    return rule.timeout <= 0 ||
           clock_.now() - rule.timeout * MS_PER_MINUTE >= save_.offerClock.getOfferTimestamp(rule.type);
}

bool OffersQueue::applies(OfferType type, bool loggedIn) const {
    if (shownInThisRun_.contains(type)) {
        return false;
    }
    switch (type) {
    case OfferType::SalePromotion: return save_.salePromotion.salePromotionEnabled();
    case OfferType::SpecialOffers:
        return save_.specialOffers.specialOffersEnabled() && !save_.specialOffers.limited().empty();
    case OfferType::FacebookConnection:
        return network_.online() && save_.dialogStates.dialogConnectFbState() == SocialTask::NotShown &&
               save_.account.fbID().empty();
    case OfferType::WelcomeUsers:
        return !loggedIn && save_.dialogStates.dialogWelcomeStateValue() < WELCOME_SHOWINGS;
    case OfferType::InviteFriends: return loggedIn && network_.online();
    case OfferType::FriendsHelp: return network_.online();
    case OfferType::ShowCave: return save_.cave.caveState() == CaveState::Unlocked;
    case OfferType::PushNotifications: break;
    }
    return false;
}

} // namespace lumora
