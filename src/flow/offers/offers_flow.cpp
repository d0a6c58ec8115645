/*
 * Joins the offers queue to what the player sees. `processOffers()` asks the queue for a due offer
 * and opens the matching dialog, while two listeners on the root carry news the other way, so that
 * the queue can hold back a sale or special offer already seen or bought.
 */
#include "flow/offers/offers_flow.hpp"

#include "core/record/dialog_states.hpp"
#include "core/rounded_draw.hpp"
#include "dialogs/dialog_set.hpp"
#include "flow/offers/offers_queue.hpp"
#include "flow/shop/shop_flow.hpp"
#include "services/social/social_manager.hpp"
#include "services/store/store_events.hpp"

namespace lumora {
namespace {

/// The one in the middle comes twice as often as each of the others.
constexpr std::array HELP_FOR_FRIENDS{FriendRequestType::SendLives, FriendRequestType::SendBossMoves,
                                      FriendRequestType::SendMoves};

} // namespace

OffersFlow::OffersFlow(Node& root, const Services& services) : services_(services) {
    root.on<SalePromotionsDialogShow>([this](const SalePromotionsDialogShow& shown) {
        services_.queue.noteShown(shown.mode == OfferMode::SalePromotion ? OfferType::SalePromotion
                                                                         : OfferType::SpecialOffers);
    });
    // Bought packs are passed on unfiltered; the queue itself compares the id with the sale's
    // pack.
    root.on<StoreBuyCoin>(
        [this](const StoreBuyCoin& bought) { services_.queue.noteBought(bought.buyID.id); });
}

bool OffersFlow::processOffers() {
    // The queue stamps the offer as it hands it over, so asking uses up its turn even if `open()`
    // then shows nothing.
    const std::optional<OfferType> due = services_.queue.takeDueOffer(services_.social.loginStatus());
    if (due) {
        open(*due);
    }
    // `LevelRoad` drops its planned start dialog on true, which keeps the two from opening
    // together.
    return due.has_value();
}

void OffersFlow::open(OfferType type) {
    const DialogSet& dialogs = services_.dialogs;
    switch (type) {
    case OfferType::SalePromotion: services_.shops.salePromotionDialogShow(); break;
    case OfferType::SpecialOffers: services_.shops.specialOfferDialogShow(); break;
    case OfferType::FacebookConnection: dialogs.fbConnect.show(); break;
    case OfferType::InviteFriends: dialogs.askMyFriend.show(FriendRequestType::Invite); break;
    case OfferType::FriendsHelp:
        dialogs.askMyFriend.show(HELP_FOR_FRIENDS[roundedDraw(services_.random, HELP_FOR_FRIENDS.size())]);
        break;
    case OfferType::WelcomeUsers:
        dialogs.welcome.show();
        services_.dialogStates.countWelcomeDialog();
        break;
    // The cave's offer is to leave the map in plain view, with its new button.
    case OfferType::ShowCave:
    // The queue's `applies()` refuses this type, so the case is there to complete the switch.
    case OfferType::PushNotifications: break;
    }
}

} // namespace lumora
