/*
 * Turns events on the root into gift offers and payouts. Both ways of offering end in showGift,
 * which opens nothing when no gift is there, and the dialog's answer resets the gift and has the
 * store add it.
 */
#include "flow/shop/free_bonus_flow.hpp"

#include "core/offers/free_bonus.hpp"
#include "dialogs/notices/error_dialog.hpp"
#include "dialogs/shop/free_bonus_dialog.hpp"
#include "flow/menu/menu_events.hpp"
#include "flow/shell/ad_flow.hpp"
#include "services/store/store.hpp"
#include "ui/map/map_widget_events.hpp"

namespace lumora {

FreeBonusFlow::FreeBonusFlow(Node& root, const Services& services) : services_(services) {
    root.on<MenuFreeBonusDialogShow>([this] { freeBonusDialogShow(); });
    root.on<FreeBonusIntShow>([this] { freeBonusIntClick(); });
    root.on<FreeBonusDialogGet>([this](const FreeBonusGetData& gift) {
        services_.gifts.resetFreeBonusData(gift.type);
        services_.store.addFreeProduct(gift);
    });
}

/// A gift and an advert never come together.
void FreeBonusFlow::freeBonusDialogShow() {
    // The flag is set only when a gift is enabled, so an earlier call that led to an advert does
    // not use up the one unasked offer. Once it is set, later calls go to the advert.
    if (!freeBonusShow_ && services_.gifts.freeBonusEnabled()) {
        freeBonusShow_ = true;
        showGift();
    } else {
        services_.ads.showFullscreenAd(AdLocation::Activate);
    }
}

void FreeBonusFlow::freeBonusIntClick() {
    if (services_.account.purchaseAvailable()) {
        showGift();
    } else {
        services_.errorDialog.show(ErrorDialog::ERROR_INTERNET);
    }
}

void FreeBonusFlow::showGift() {
    if (const std::optional<FreeBonusData> gift = services_.gifts.freeBonusData()) {
        services_.dialog.show(*gift);
    }
}

} // namespace lumora
