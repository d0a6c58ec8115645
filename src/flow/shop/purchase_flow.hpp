#pragma once

#include "flow/shop/pending_product.hpp"
#include "services/store/store_events.hpp"

namespace lumora {

class Account;
class Analytics;
class Coins;
class LevelFacts;
class Node;
class Store;
struct DialogSet;

/// From the tap on a price to the result. A purchase that fails for want of coins leads through the coin
/// shop, and is then taken up again by itself.
class PurchaseFlow {
public:
    /// The parts of the player's record that decide whether, and how, a purchase may go ahead.
    struct Record {
        const Account& account;
        const Coins& coins;
    };

    struct Services {
        Store& store;
        Record record;
        const LevelFacts& levels;
        Analytics& analytics;
        const DialogSet& dialogs;
    };

    PurchaseFlow(Node& root, const Services& services);

    /// The player has gone shopping of their own accord, with nothing else in mind.
    void startOnMap();

private:
    /// What follows a purchase with coins. It travels through the store as `additionalData`.
    enum BuyMode {
        BUYMODE_ORDINARY = 0,
        BUYMODE_AUTOAPPLY_AFTERBOOST = 2,
        BUYMODE_AUTOADD_AFTERPURCHASE = 3
    };

    void hearRequests();
    void hearContinueOffer();
    void hearResults();

    /// Shows the reason when it is not; `offlineEvent` then goes to analytics if that is the network.
    [[nodiscard]] bool purchaseAllowed(std::string_view offlineEvent = {});
    void buyDialogShow(ProductId id, std::string_view location);
    void transferBuyDialog(ProductId id);
    void salePromotionDialogBuy(ProductId id);

    void buyContinue(ProductId booster);
    void continueLevel(ProductId booster);
    void reportContinue();

    void storeTransfer(const StoreUpdateState& bought);
    void storeBuyCoin(const Product& pack);
    void storeNoBuyCoin(const StoreNoBuyCoin& failure);
    void storeAddFreeProduct(const PurchaseResultData& gift);
    void showResult(const PurchaseResultData& result);
    void completeBuyDialogHide(ProductId shown);
    void resume(ProductId product);
    void deliverPending(ProductId product);

    Node& root_;
    Services services_;
    PendingProduct buyProduct_;
};

} // namespace lumora
