/*
 * Carries a purchase from the player's request through the store to its result. Requests to buy
 * pass purchaseAllowed on their way to the store, whose answers come back as events, and the
 * closing of the result dialog decides what follows. Two things link these steps: the mode sent
 * along with a purchase, which picks the follow-up in storeTransfer, and buyProduct_, which
 * remembers the wanted product across a detour to buy coins. A path that ends or replaces a
 * purchase has to forget that product, or a later result may pick it up again.
 */
#include "flow/shop/purchase_flow.hpp"

#include "core/application_events.hpp"
#include "core/ports/analytics.hpp"
#include "core/ports/level_facts.hpp"
#include "core/record/account.hpp"
#include "core/record/coins.hpp"
#include "dialogs/dialog_set.hpp"
#include "flow/shell/listening.hpp"
#include "platform/arithmetic.hpp"
#include "services/store/purchase_location.hpp"
#include "services/store/store.hpp"

namespace lumora {

PurchaseFlow::PurchaseFlow(Node& root, const Services& services) : root_(root), services_(services) {
    hearRequests();
    hearContinueOffer();
    hearResults();
}

void PurchaseFlow::startOnMap() {
    services_.store.setPurchaseLocation(PURCHASE_LOCATION_MAP);
    buyProduct_.forget();
}

void PurchaseFlow::hearRequests() {
    onAny<ApplicationBuyDialogShow, LivesEndedDialogBuyClick>(
        root_, [this](const auto& request) { buyDialogShow(request.id, request.location); });
    root_.on<BuyDialogOkClick>([this](const BuyDialogOkClick& choice) { transferBuyDialog(choice.buyID); });
    root_.on<BuyDialogDismiss>([this] { buyProduct_.forget(); });
    onAny<StoreCoinDialogBuy, SpecialOffersDialogBuy>(root_, [this](const auto& choice) {
        // The wanted product is left alone here, unlike in salePromotionDialogBuy, so that a coin
        // pack bought for its sake can lead back to it.
        if (purchaseAllowed("DIALOG_BUY_GOLD_FAIL")) {
            services_.store.purchaseProduct(choice.buttonID);
        }
    });
    root_.on<SalePromotionsDialogBuy>(
        [this](const SalePromotionsDialogBuy& choice) { salePromotionDialogBuy(choice.buttonID); });
}

void PurchaseFlow::hearContinueOffer() {
    root_.on<LossWithBuyDialogShow>([this](const LossWithBuyDialogShow& offer) {
        services_.store.setPurchaseLocation(PURCHASE_LOCATION_LEVELDEFEAT);
        // Clears what an earlier purchase may have left. An id below BOOSTER_CONTINUE_MOVES is
        // then not remembered, so closing a result has nothing to take up again.
        buyProduct_.forget();
        if (offer.buyID >= BOOSTER_CONTINUE_MOVES) {
            buyProduct_.want(offer.buyID);
        }
    });
    root_.on<LossWithBuyDialogAgreesBuy>([this](const LossWithBuyDialogAgreesBuy& choice) {
        // A booster already owned needs no purchase, so this branch skips the check of the account
        // and works offline too.
        if (choice.mode == ContinueMode::UseOwned) {
            continueLevel(choice.buyID);
        } else if (purchaseAllowed()) {
            buyContinue(choice.buyID);
        }
    });
    root_.on<LossWithBuyDialogHide>([this] { buyProduct_.forget(); });
}

void PurchaseFlow::hearResults() {
    root_.on<StoreUpdateState>([this](const StoreUpdateState& bought) { storeTransfer(bought); });
    root_.on<StoreBuyCoin>([this](const StoreBuyCoin& bought) { storeBuyCoin(bought.buyID); });
    root_.on<StoreNoBuyCoin>([this](const StoreNoBuyCoin& failure) { storeNoBuyCoin(failure); });
    root_.on<StoreAddFreeProduct>([this](const PurchaseResultData& gift) { storeAddFreeProduct(gift); });
    root_.on<CompleteBuyDialogHide>(
        [this](const CompleteBuyDialogHide& result) { completeBuyDialogHide(result.buyID); });
}

// A refusal has two causes. A user marked as a cheater gets the store error and no analytics
// event; anyone else gets the network error, and the event if a name was passed.
bool PurchaseFlow::purchaseAllowed(std::string_view offlineEvent) {
    const Account& account = services_.record.account;
    if (account.purchaseAvailable()) {
        return true;
    }
    if (!account.isCheaterUser() && !offlineEvent.empty()) {
        services_.analytics.event(offlineEvent, {0, 0, 0, services_.analytics.daysFromInstall()});
    }
    services_.dialogs.error.show(account.isCheaterUser() ? ErrorDialog::ERROR_STORE
                                                         : ErrorDialog::ERROR_INTERNET);
    return false;
}

void PurchaseFlow::buyDialogShow(ProductId id, std::string_view location) {
    if (!location.empty()) {
        services_.store.setPurchaseLocation(location);
    }
    const StoreCatalogue& catalogue = services_.store.catalogue();
    const int quantity = catalogue.getStoreQuantity(id);
    const double price = catalogue.getStorePrice(id);
    // Remembered before the dialog opens, so that it is known if the purchase turns into a trip to
    // the coin shop. The price shown is for the whole quantity, multiplied before it becomes an
    // integer: 2.5 coins times 4 gives 10.
    buyProduct_.want(id);
    services_.dialogs.buy.show({id, toInt(price * quantity), quantity});
}

void PurchaseFlow::transferBuyDialog(ProductId id) {
    if (purchaseAllowed()) {
        services_.store.purchaseProduct(id, BUYMODE_ORDINARY);
    } else {
        // A refused purchase must not come back by itself when some later result closes.
        buyProduct_.forget();
    }
}

void PurchaseFlow::salePromotionDialogBuy(ProductId id) {
    if (purchaseAllowed("DIALOG_BUY_SALEPROMOTION_FAIL")) {
        buyProduct_.forget();
        services_.store.purchaseProduct(id);
    }
}

/// The offer stays open meanwhile, so that a failure leaves the player with a choice.
void PurchaseFlow::buyContinue(ProductId booster) {
    services_.store.purchaseProduct(booster, BUYMODE_AUTOAPPLY_AFTERBOOST, 1);
}

// Puts a booster from stock to use in the level, whether it was owned before or has just been
// bought. The product is forgotten first, so that it is not bought a second time. The offer is
// closed and the booster used through the store before the broadcast tells the rest of the game to
// apply it.
void PurchaseFlow::continueLevel(ProductId booster) {
    buyProduct_.forget();
    services_.dialogs.lossWithBuy.hideForced();
    services_.store.useBoosters(booster, BoosterUse::BeforeLevelOrContinue);
    root_.broadcast(ApplicationApplyBooster{booster});
}

void PurchaseFlow::reportContinue() {
    services_.analytics.event("LEVEL_CONTINUE", {services_.levels.level().value()});
}

// The mode that went out with the purchase decides what happens: a continue booster is applied to
// the level, a resumed purchase is delivered without a result dialog, and anything else shows its
// result. The two broadcasts follow in every case, after the booster has been dealt with.
void PurchaseFlow::storeTransfer(const StoreUpdateState& bought) {
    switch (bought.additionalData) {
    case BUYMODE_AUTOAPPLY_AFTERBOOST:
        // Should the level have been given up meanwhile, the booster stays in stock.
        if (services_.dialogs.lossWithBuy.isOpen()) {
            continueLevel(bought.trade);
            reportContinue();
        }
        break;
    case BUYMODE_AUTOADD_AFTERPURCHASE: deliverPending(bought.trade); break;
    default: showResult({bought.trade, bought.value}); break;
    }
    root_.broadcast(ApplicationStoreUpdated{bought.trade});
    root_.broadcast(ApplicationStoreCoinsUpdated{});
}

void PurchaseFlow::storeBuyCoin(const Product& pack) {
    showResult({PRODUCT_COIN, pack.value, PurchaseError::None, pack});
    root_.broadcast(ApplicationStoreCoinsUpdated{});
    root_.broadcast(ApplicationMainMapUpdate{});
}

void PurchaseFlow::storeNoBuyCoin(const StoreNoBuyCoin& failure) {
    services_.analytics.event("BUY_ANY_FAIL", {ABSENT, ABSENT, ABSENT, services_.analytics.daysFromInstall()},
                              {"", failure.errorDesc});
    // The error keeps this result from counting as bought coins. The wanted product is not
    // forgotten, so a later coin pack can still lead back to it.
    showResult({.id = PRODUCT_COIN, .error = failure.error});
    root_.broadcast(ApplicationMainMapUpdate{});
}

void PurchaseFlow::storeAddFreeProduct(const PurchaseResultData& gift) {
    if (gift.id >= PRODUCT_COIN) {
        root_.broadcast(ApplicationStoreCoinsUpdated{});
    }
    root_.broadcast(ApplicationMainMapUpdate{});
    showResult(gift);
}

void PurchaseFlow::showResult(const PurchaseResultData& result) {
    buyProduct_.resultShown(result.id >= PRODUCT_COIN && result.error == PurchaseError::None);
    services_.dialogs.completeBuy.show(result);
}

// Handles two endings. If resultClosed yields a product, the purchase is taken up again. Otherwise
// an ordinary purchase may just have been shown: a booster with an id below PRODUCT_COIN, bought
// from the start dialog, is still wanted, so it goes to deliverPending and on to that dialog.
void PurchaseFlow::completeBuyDialogHide(ProductId shown) {
    if (const std::optional<ProductId> product = buyProduct_.resultClosed()) {
        resume(*product);
    } else if (shown < PRODUCT_COIN && buyProduct_.wanted()) {
        deliverPending(shown);
    }
}

void PurchaseFlow::resume(ProductId product) {
    if (services_.record.coins.getCoinsLocal() < services_.store.catalogue().getStorePrice(product)) {
        return;
    }
    // An open offer means that the level is waiting, so the booster is bought to be applied there.
    // Without it, the mode sent here makes storeTransfer call deliverPending.
    if (services_.dialogs.lossWithBuy.isOpen()) {
        root_.broadcast(ApplicationPreApplyBooster{product});
        reportContinue();
        buyContinue(product);
    } else {
        services_.store.purchaseProduct(product, BUYMODE_AUTOADD_AFTERPURCHASE);
    }
}

/// A booster that was bought from the start dialog is meant for this very play.
void PurchaseFlow::deliverPending(ProductId product) {
    buyProduct_.forget();
    if (services_.dialogs.start.isOpen()) {
        root_.broadcast(ApplicationUpdateStartBooster{product});
    }
}

} // namespace lumora
