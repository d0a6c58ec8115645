#pragma once

#include "core/product_id.hpp"

#include <string>
#include <string_view>

namespace lumora {

// What bubbles up from the dialogs that sell or give something. `buttonID` is the product to buy.

/// A pack of the coin shop has been chosen; the shop closes with this.
struct StoreCoinDialogBuy {
    static constexpr std::string_view NAME = "StoreCoinDialogBuy";
    ProductId buttonID;
};

/// An offer of the special offers' list has been chosen; the list closes with this.
struct SpecialOffersDialogBuy {
    static constexpr std::string_view NAME = "SpecialOffersDialogBuy";
    ProductId buttonID;
};

enum class OfferMode { Undefined = 0, SalePromotion = 1, SpecialOffer = 2 };

/// The sale, or a single special offer, is on the screen, asked for or not, and is not to be offered again in
/// this run.
struct SalePromotionsDialogShow {
    static constexpr std::string_view NAME = "SalePromotionsDialogShow";
    OfferMode mode = OfferMode::Undefined;
};

/// The single offer's pack has been chosen; the offer closes with this, and `SalePromotionsDialogHide`
/// follows.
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

/// The player agrees to pay coins for `buyID`, and the dialog closes.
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

/// Lives are wanted for coins: the dialog closes, and the buy dialog opens for them at `location`.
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
