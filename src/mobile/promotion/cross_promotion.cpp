/*
 * Picks one of the promoted games at random and shows it as a small picture or as an overlay over
 * the whole screen. The list has to be set first, since that starts the loading; a draw prefers
 * games whose picture has arrived. The small picture and the tap on it are tied together by the
 * game remembered from the last draw, while each overlay carries its own game.
 */
#include "mobile/promotion/cross_promotion.hpp"

#include "display/image.hpp"
#include "display/stage.hpp"
#include "platform/text/url.hpp"

#include <algorithm>

namespace lumora {

using enum PromoPictures::Kind;

void CrossPromotion::setGames(std::vector<PromoGame> games) {
    games.resize(std::min(games.size(), MAX_GAMES));
    games_ = std::move(games);
    for (const auto kind : {Fullscreen, Small}) {
        for (const auto& game : games_) {
            services_.pictures.load(game.name, kind);
        }
    }
}

const Bitmap& CrossPromotion::getPromoImage() {
    settled_ = draw(Small);
    return services_.pictures.find(settled_.name, Small);
}

void CrossPromotion::showPromoGame() {
    if (!settled_.storeId.empty()) {
        services_.links.showAppInStore(settled_.storeId);
        services_.analytics.logEvent("promoImageClicked", {{"game", settled_.name}});
    }
}

bool CrossPromotion::showPromoInterstitial() {
    const PromoGame game = draw(Fullscreen);
    const Bitmap& bitmap = services_.pictures.find(game.name, Fullscreen);
    if (bitmap.empty()) {
        return false;
    }

    const Size screen = services_.stage.size();
    auto& overlay = services_.stage.topLayer().add<FullscreenOverlay>("PromoInterstitial", screen);
    auto& picture = overlay.content().add<Image>(Texture::fromBitmap(bitmap, {.mipmaps = true}));
    picture.setSize(screen.width, screen.height);
    // The game is captured by value, because setGames may replace the list while the overlay is
    // open.
    overlay.tapped.connect(lifetime_, [this, game, &overlay] {
        onInterstitialTapped(game);
        overlay.close();
    });
    overlays_.emplace_back(overlay);
    services_.analytics.logEvent("fsAdXPShown", {});
    return true;
}

bool CrossPromotion::closeInterstitial() {
    // Handles of overlays that are gone test false, and must go before back() can name an open
    // one.
    std::erase_if(overlays_, [](const auto& overlay) { return !overlay; });
    if (overlays_.empty()) {
        return false;
    }
    overlays_.back()->close();
    return true;
}

PromoGame CrossPromotion::draw(PromoPictures::Kind kind) {
    const int count = static_cast<int>(games_.size());
    const int first = services_.random.generateRandom(0, count);
    PromoGame game;
    // With 3 games and a first of 2, the order is 2, 0, 1, so each is tried at most once. With no
    // games the loop does not run, and a default PromoGame is returned.
    for (int tried = 0; tried < count && services_.pictures.find(game.name, kind).empty(); ++tried) {
        game = games_[(first + tried) % count];
    }
    return game;
}

void CrossPromotion::onInterstitialTapped(const PromoGame& game) {
    if (!game.storeId.empty()) {
        services_.links.showAppInStore(game.storeId);
    }
    if (!siteUrl_.empty()) {
        const auto query = encodeForm({{"from", config_.gameid}, {"to", game.name}});
        services_.http.send(lifetime_, {.url = siteUrl_ + "/scripts/ios/xp.php?" + query},
                            [](const HttpResponse&) {});
    }
}

} // namespace lumora
