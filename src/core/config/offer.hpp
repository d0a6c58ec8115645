#pragma once

#include "core/level_id.hpp"

#include <array>
#include <optional>
#include <string_view>

namespace lumora {

/// What the map may bring up unasked.
enum class OfferType {
    SalePromotion,
    SpecialOffers,
    FacebookConnection,
    InviteFriends,
    PushNotifications,
    FriendsHelp,
    WelcomeUsers,
    ShowCave,
};

/// As the configuration and the player's record write them, in the order of `OfferType`.
inline constexpr std::array<std::string_view, 8> OFFER_TYPE_NAMES{
    "SalePromotion",     "SpecialOffers", "FacebookConnection", "InviteFriends",
    "PushNotifications", "FriendsHelp",   "WelcomeUsers",       "ShowCave"};

[[nodiscard]] constexpr std::string_view offerTypeName(OfferType type) {
    return OFFER_TYPE_NAMES[static_cast<std::size_t>(type)];
}

[[nodiscard]] constexpr std::optional<OfferType> parseOfferType(std::string_view name) {
    for (std::size_t index = 0; index < OFFER_TYPE_NAMES.size(); ++index) {
        if (OFFER_TYPE_NAMES[index] == name) {
            return static_cast<OfferType>(index);
        }
    }
    return std::nullopt;
}

/// The rule that says when one type of offer is due.
struct Offer {
    OfferType type = OfferType::SalePromotion;
    /// The main level that must have a score first.
    LevelId level = NO_LEVEL;
    /// Rules are tried from the lowest up.
    int priority = 0;
    /// Minutes from one showing to the next.
    int timeout = 0;

    bool operator==(const Offer&) const = default;
};

} // namespace lumora
