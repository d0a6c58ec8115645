#pragma once

#include "platform/bitmap.hpp"

#include <functional>
#include <string_view>

namespace lumora {

class Analytics;
class BackKey;
class Cave;
class ClipLibrary;
class Coins;
class DayTaskStore;
class FreeBonus;
class Inbox;
class LevelsManager;
class Lives;
class Preferences;
class SalePromotion;
class Scores;
class SocialLists;
class SpecialOffers;
class TimeController;
struct UiKit;

/// The advert for another of our games, in the corner of a map.
struct MapPromotion {
    /// Settles on a game, and gives its picture; empty while there is none.
    std::function<Bitmap()> picture;
    std::function<void()> open;
};

/// What both maps are built from.
struct MapServices {
    /// The parts of the player's record that the maps and the widgets over them show, or change on a tap.
    struct Record {
        const Scores& scores;
        Cave& cave;
        const SocialLists& socialLists;
        const Preferences& preferences;
        Lives& lives;
        Coins& coins;
        Inbox& inbox;
        DayTaskStore& dayTasks;
        const SalePromotion& salePromotion;
        FreeBonus& freeBonus;
        const SpecialOffers& specialOffers;
    };

    const UiKit& kit;
    const TimeController& time;
    /// For the templates.
    const ClipLibrary& clips;
    BackKey& backKey;
    Analytics& analytics;
    const LevelsManager& levels;
    Record record;
    MapPromotion promotion;
    /// Reads a picture that belongs to no group, at once: the lie of the land under the main map's road.
    /// Where there is none, the road goes by the pictures alone.
    std::function<Bitmap(std::string_view)> readPicture = {};
};

} // namespace lumora
