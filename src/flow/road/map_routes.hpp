#pragma once

#include "core/level_id.hpp"

namespace lumora {

class Analytics;
class ComingSoonDialog;
class LevelsManager;
class MainMap;
class Node;
class ScreenSwitcher;

/// The ways between the maps: into the cave and out of it, and through the portals.
class MapRoutes {
public:
    struct Services {
        ScreenSwitcher& switcher;
        MainMap& mainMap;
        LevelsManager& levels;
        Analytics& analytics;
        ComingSoonDialog& comingSoonDialog;
    };

    MapRoutes(Node& root, const Services& services);

    /// To the part of the main map that holds this level, centred on it as far as the levels go.
    void showMainMapAt(LevelId level);
    /// For whatever lies beyond the last level.
    void comingSoonShow();

private:
    void caveTreasureShow();
    void portalShowNext();

    Services services_;
};

} // namespace lumora
