#pragma once

#include "core/config/product.hpp"

#include <functional>
#include <vector>

namespace lumora {

class Analytics;
class Node;
class PurchaseFlow;
class SalePromotion;
class SpecialOffers;
class Store;
struct DialogSet;
struct StoreDialogData;

/// Opens the dialogs that sell something. Those that show prices in money wait for the platform's store to
/// tell them, and do not open if it will not.
class ShopFlow {
public:
    /// The parts of the player's record that say what is on offer.
    struct Record {
        const SalePromotion& salePromotion;
        const SpecialOffers& specialOffers;
    };

    struct Services {
        Store& store;
        Record record;
        Analytics& analytics;
        PurchaseFlow& purchases;
        const DialogSet& dialogs;
    };

    ShopFlow(Node& root, const Services& services);

    void livesEndedDialogShow();
    void salePromotionDialogShow();
    /// The first of the special offers that run out, by itself.
    void specialOfferDialogShow();

private:
    void storeCoinsDialogShow();
    void specialOffersDialogShow();
    void showSingleOffer(const StoreDialogData& data);
    void salePromotionDialogHide(bool sale);
    void reportOpening(std::string_view event, std::string_view detail = {});

    Node& root_;
    Services services_;
};

} // namespace lumora
