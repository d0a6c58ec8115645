#pragma once

#include "core/level_id.hpp"

#include <string_view>

// What bubbles up from the two maps. Their widgets' events are in ui/map/map_widget_events.hpp.
namespace lumora {

/// The map has opened, and the player may act.
struct MapShow {
    static constexpr std::string_view NAME = "MapShow";
};

/// A level's button, or a chest of the cave, was tapped.
struct MapSelectLevel {
    static constexpr std::string_view NAME = "MapSelectLevel";
    LevelId level = NO_LEVEL;
};

/// Asks for the part of the main map below this one.
struct MainMapPortalPrev {
    static constexpr std::string_view NAME = "MainMapPortalPrev";
};

/// Asks for the part above, which may not exist yet.
struct MainMapPortalNext {
    static constexpr std::string_view NAME = "MainMapPortalNext";
};

} // namespace lumora
