/*
 * Opens the selling dialogs in answer to events on the root and to direct calls. The dialog for
 * lives takes its price from the catalogue and opens at once. The others go through getStoreCoins
 * and do their work in its callback: they report the opening, gather the offer data from the
 * player's record and show the dialog. What the player then buys is not handled here, but
 * PurchaseFlow is told when a visit to the shop starts afresh.
 */
#include "flow/shop/shop_flow.hpp"

#include "core/application_events.hpp"
#include "core/offers/sale_promotion.hpp"
#include "core/offers/special_offers.hpp"
#include "core/ports/analytics.hpp"
#include "dialogs/dialog_set.hpp"
#include "flow/shop/purchase_flow.hpp"
#include "platform/arithmetic.hpp"
#include "services/store/store.hpp"
#include "ui/map/map_widget_events.hpp"

namespace lumora {

ShopFlow::ShopFlow(Node& root, const Services& services) : root_(root), services_(services) {
    root.on<HeartIntBuyHeart>([this] { livesEndedDialogShow(); });
    // Leaves out startOnMap, which the coin button below calls. The player is here because coins
    // ran short, and startOnMap would forget the product they wanted.
    root.on<StoreNeedCoin>([this] { storeCoinsDialogShow(); });
    root.on<CoinsStoreShow>([this] {
        services_.purchases.startOnMap();
        storeCoinsDialogShow();
    });
    root.on<SpecialOffersIntShow>([this] {
        services_.purchases.startOnMap();
        specialOffersDialogShow();
    });
    root.on<SalePromotionsShow>([this] { salePromotionDialogShow(); });
    root.on<SalePromotionsDialogHide>([this](const SalePromotionsDialogHide& closed) {
        salePromotionDialogHide(closed.mode == OfferMode::SalePromotion);
    });
}

void ShopFlow::livesEndedDialogShow() {
    services_.analytics.event("LIVES_ENDED");
    const double price = services_.store.catalogue().getStorePrice(STORE_HEART_ID);
    // The catalogue price is for one heart, while the dialog sells a full set, hence the factor
    // LIVES_MAX.
    services_.dialogs.livesEnded.show({STORE_HEART_ID, toInt(price * LIVES_MAX)});
}

void ShopFlow::salePromotionDialogShow() {
    // The callback may run later and uses this object, so the flow has to outlive the request.
    // Reporting inside it means that an opening is not counted when the store gives no answer.
    services_.store.getStoreCoins([this](const std::vector<Product>& products) {
        reportOpening("DIALOG_BUY_SALEPROMOTION");
        showSingleOffer(
            {.productsData = products, .saleData = services_.record.salePromotion.salePromotionData()});
    });
}

void ShopFlow::specialOfferDialogShow() {
    services_.store.getStoreCoins([this](const std::vector<Product>& products) {
        reportOpening("DIALOG_BUY_SPECIALOFFER");
        StoreDialogData data{.productsData = products};
        // With no limited offer left, specialOfferData keeps its default and showSingleOffer is
        // still called.
        if (const std::vector<Product> limited = services_.record.specialOffers.limited(); !limited.empty()) {
            data.specialOfferData = limited.front();
        }
        showSingleOffer(data);
    });
}

void ShopFlow::storeCoinsDialogShow() {
    services_.store.getStoreCoins([this](const std::vector<Product>& products) {
        reportOpening("DIALOG_BUY_GOLD");
        services_.dialogs.storeCoin.show(
            {.productsData = products, .saleData = services_.record.salePromotion.salePromotionData()});
    });
}

void ShopFlow::specialOffersDialogShow() {
    // The products are not used, as both lists come from the record; the call serves to wait for
    // the store. The event name is that of the coin shop, and the detail "special" tells the two
    // apart.
    services_.store.getStoreCoins([this](const std::vector<Product>& /*products*/) {
        reportOpening("DIALOG_BUY_GOLD", "special");
        const Record& record = services_.record;
        StoreDialogData data{.productsData = record.specialOffers.notLimited(),
                             .limitedProductsData = record.specialOffers.limited()};
        if (record.salePromotion.salePromotionEnabled()) {
            data.saleData = record.salePromotion.salePromotionData();
        }
        services_.dialogs.specialOffers.show(data);
    });
}

void ShopFlow::showSingleOffer(const StoreDialogData& data) {
    // A false result means that the offer ran out before it could be shown, so the map is told to
    // update.
    const bool expired = !services_.dialogs.salePromotions.show(data);
    if (expired) {
        root_.broadcast(ApplicationMainMapUpdate{});
    }
}

void ShopFlow::salePromotionDialogHide(bool sale) {
    services_.analytics.event(sale ? "DIALOG_BUY_SALEPROMOTION_HIDE" : "DIALOG_BUY_SPECIALOFFER_HIDE",
                              {0, 0, 0, services_.analytics.daysFromInstall()});
    root_.broadcast(ApplicationMainMapUpdate{});
}

void ShopFlow::reportOpening(std::string_view event, std::string_view detail) {
    services_.analytics.event(event, {ABSENT, 0, 0, services_.analytics.daysFromInstall()}, {detail});
}

} // namespace lumora
