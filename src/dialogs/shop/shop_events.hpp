#pragma once

#include "core/product_id.hpp"

#include <string>
#include <string_view>

namespace lumora {

// What bubbles up from the dialogs that sell or give something. `buttonID` is the product to buy.

struct StoreCoinDialogBuy {
    static constexpr std::string_view NAME = "StoreCoinDialogBuy";
    ProductId buttonID;
};

struct SpecialOffersDialogBuy {
    static constexpr std::string_view NAME = "SpecialOffersDialogBuy";
    ProductId buttonID;
};

enum class OfferMode { Undefined = 0, SalePromotion = 1, SpecialOffer = 2 };

struct SalePromotionsDialogShow {
    static constexpr std::string_view NAME = "SalePromotionsDialogShow";
    OfferMode mode = OfferMode::Undefined;
};

struct SalePromotionsDialogBuy {
    static constexpr std::string_view NAME = "SalePromotionsDialogBuy";
    ProductId buttonID;
    OfferMode mode = OfferMode::Undefined;
};

/// Every closing, that after a purchase too.
struct SalePromotionsDialogHide {
    static constexpr std::string_view NAME = "SalePromotionsDialogHide";
    OfferMode mode = OfferMode::Undefined;
};

struct BuyDialogOkClick {
    static constexpr std::string_view NAME = "BuyDialogOkClick";
    ProductId buyID;
};

/// Closed without buying.
struct BuyDialogDismiss {
    static constexpr std::string_view NAME = "BuyDialogDismiss";
};

/// `buyID` is `PRODUCT_COIN` for every coin pack.
struct CompleteBuyDialogHide {
    static constexpr std::string_view NAME = "CompleteBuyDialogHide";
    ProductId buyID;
};

struct LivesEndedDialogBuyClick {
    static constexpr std::string_view NAME = "LivesEndedDialogBuyClick";
    ProductId id;
    std::string location;
};

/// The player wants to ask friends for lives.
struct LivesEndedDialogFbClick {
    static constexpr std::string_view NAME = "LivesEndedDialogFbClick";
};

/// A life has returned while the dialog was open; it closes next.
struct LivesEndedDialogLivesAdded {
    static constexpr std::string_view NAME = "LivesEndedDialogLivesAdded";
};

} // namespace lumora
