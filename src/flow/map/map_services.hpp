#pragma once

#include "platform/bitmap.hpp"

#include <functional>
#include <string_view>

namespace lumora {

class Analytics;
class BackKey;
class ClipLibrary;
class LevelsManager;
class SaveManager;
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
    const UiKit& kit;
    const TimeController& time;
    /// For the templates.
    const ClipLibrary& clips;
    BackKey& backKey;
    Analytics& analytics;
    const LevelsManager& levels;
    /// Between them, the widgets show nearly all of the player's record.
    SaveManager& save;
    MapPromotion promotion;
    /// Reads a picture that belongs to no group, at once: the lie of the land under the main map's road.
    /// Where there is none, the road goes by the pictures alone.
    std::function<Bitmap(std::string_view)> readPicture = {};
};

} // namespace lumora
