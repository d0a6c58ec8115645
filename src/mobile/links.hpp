#pragma once

#include "platform/device/launchers.hpp"

namespace lumora {

/// The pages to which the game sends the player.
class Links {
public:
    Links(LinkOpener& opener, RatingPrompt& rating, std::string privacyUrl)
        : opener_(opener), rating_(rating), privacyUrl_(std::move(privacyUrl)) {}

    void showAppInStore(std::string_view appId);
    void openStoreForRating() { rating_.openRatingPage(); }
    void openPrivacyPolicy();

private:
    LinkOpener& opener_;
    RatingPrompt& rating_;
    std::string privacyUrl_;
};

} // namespace lumora
