#pragma once

#include "mobile/adverts/fs_ad_strategy.hpp"
#include "mobile/state/iap_sale_data.hpp"

namespace lumora {

/// One of the maker's other games.
struct PromoGame {
    /// Its pictures are named after it.
    std::string name;
    /// Empty when the operators gave none.
    std::string storeId;
};

/// What the operators tell the mobile layer, once per run. An absent switch or strategy changes nothing;
/// an absent sale ends the stored one.
struct RemoteConfig {
    /// Only so many promoted games are read; the rest of the list is passed over.
    static constexpr std::size_t MAX_PROMO_GAMES = 8;

    std::optional<bool> fullscreenAds;
    std::optional<FSAdStrategy> fsAds;
    std::optional<bool> bannerAds;
    std::vector<PromoGame> promoGames;
    std::optional<DatedSale> iapsale;
    std::optional<std::vector<InstallAgeSale>> iappush;
    bool iappushtest = false;
    /// The newest build of the game.
    std::optional<int> version;
    bool forceupdate = false;
};

} // namespace lumora
