#pragma once

#include <string_view>

// What bubbles up from the widgets of the maps.
namespace lumora {

/// Asks for the coin shop.
struct CoinsStoreShow {
    static constexpr std::string_view NAME = "CoinsStoreShow";
};

/// The heart was tapped while a life is left.
struct HeartIntAskHeart {
    static constexpr std::string_view NAME = "HeartIntAskHeart";
};

/// The heart was tapped with no life left.
struct HeartIntBuyHeart {
    static constexpr std::string_view NAME = "HeartIntBuyHeart";
};

/// Asks for the sale.
struct SalePromotionsShow {
    static constexpr std::string_view NAME = "SalePromotionsShow";
};

/// Asks for the gift that waits.
struct FreeBonusIntShow {
    static constexpr std::string_view NAME = "FreeBonusIntShow";
};

/// Asks for the special offers.
struct SpecialOffersIntShow {
    static constexpr std::string_view NAME = "SpecialOffersIntShow";
};

/// Asks for the other map: the cave, or the way back from it.
struct CaveTreasureShow {
    static constexpr std::string_view NAME = "CaveTreasureShow";
};

/// Asks for the inbox.
struct MessagesShow {
    static constexpr std::string_view NAME = "MessagesShow";
};

/// Asks for the daily tasks.
struct DayTasksShow {
    static constexpr std::string_view NAME = "DayTasksShow";
};

} // namespace lumora
