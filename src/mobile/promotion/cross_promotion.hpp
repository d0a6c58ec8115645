#pragma once

#include "core/platform_config.hpp"
#include "display/fullscreen_overlay.hpp"
#include "display/handle.hpp"
#include "mobile/links.hpp"
#include "mobile/promotion/promo_pictures.hpp"
#include "mobile/random_util.hpp"
#include "mobile/state/remote_config.hpp"
#include "platform/device/tracking.hpp"

namespace lumora {

/// Promotes the maker's other games: as a small picture on the map, and over the whole screen when no
/// network has an advert.
class CrossPromotion {
public:
    /// The map shows one at a time; a longer list is cut, so that a server cannot make the game load
    /// hundreds.
    static constexpr std::size_t MAX_GAMES = RemoteConfig::MAX_PROMO_GAMES;

    struct Services {
        PromoPictures& pictures;
        Stage& stage;
        Links& links;
        OutsideAnalytics& analytics;
        HttpClient& http;
        RandomUtil& random;
    };

    CrossPromotion(const Services& services, const PlatformConfig& config, std::string siteUrl)
        : services_(services), config_(config), siteUrl_(std::move(siteUrl)) {}

    /// Starts loading the pictures of the first `MAX_GAMES`.
    void setGames(std::vector<PromoGame> games);

    /// Settles on a game at random, and gives its small picture; empty while no game has one.
    [[nodiscard]] const Bitmap& getPromoImage();
    /// Opens the store page of the game that was settled on.
    void showPromoGame();

    /// False when no game has a fullscreen picture.
    bool showPromoInterstitial();
    /// For the back key: closes the frontmost overlay. False when there is none.
    bool closeInterstitial();

private:
    /// From a random game on, the first that has such a picture; failing that, the last one tried.
    [[nodiscard]] PromoGame draw(PromoPictures::Kind kind);
    void onInterstitialTapped(const PromoGame& game);

    Services services_;
    const PlatformConfig& config_;
    std::string siteUrl_;
    std::vector<PromoGame> games_;
    PromoGame settled_;
    std::vector<Handle<FullscreenOverlay>> overlays_;
    Lifetime lifetime_;
};

} // namespace lumora
