/*
 * Turns portal and cave events heard at the root into switches between the main map and the bonus
 * map. A portal picks a level in the neighbouring part, and `showMainMapAt` records that level and
 * its part before it asks for the switch.
 */
#include "flow/road/map_routes.hpp"

#include "core/ports/analytics.hpp"
#include "dialogs/notices/coming_soon_dialog.hpp"
#include "flow/map/main_map.hpp"
#include "flow/map/map_events.hpp"
#include "flow/shell/screen_switcher.hpp"
#include "levels/levels_manager.hpp"
#include "ui/map/map_widget_events.hpp"

namespace lumora {

MapRoutes::MapRoutes(Node& root, const Services& services) : services_(services) {
    root.on<CaveTreasureShow>([this] { caveTreasureShow(); });
    // Going back lands on the last level of the previous part, going on lands on the first of the
    // next: from part 3, the end of part 2 or the start of part 4.
    root.on<MainMapPortalPrev>([this] { showMainMapAt(MapPart{services_.mainMap.part() - 1}.last()); });
    root.on<MainMapPortalNext>([this] { portalShowNext(); });
}

void MapRoutes::showMainMapAt(LevelId level) {
    services_.levels.setLastSelectedLevel(level);
    services_.mainMap.setPart(MapPart::of(level).number);
    services_.switcher.goTo(ScreenSwitcher::ToMainMap{});
}

void MapRoutes::comingSoonShow() {
    Analytics& analytics = services_.analytics;
    analytics.event("DIALOG_SHOW", {ABSENT, ABSENT, ABSENT, analytics.daysFromInstall()},
                    {"ComingSoonDialog"});
    services_.comingSoonDialog.show();
}

void MapRoutes::caveTreasureShow() {
    // One event serves both directions, so the present screen decides whether it leads in or out.
    if (services_.switcher.bonus()) {
        services_.switcher.goTo(ScreenSwitcher::ToMainMap{});
    } else {
        services_.switcher.goTo(ScreenSwitcher::ToBonusMap{});
    }
}

void MapRoutes::portalShowNext() {
    const MapPart next{services_.mainMap.part() + 1};
    if (next.number > MainMap::MAIN_MAP_MAXPART) {
        comingSoonShow();
    } else {
        showMainMapAt(next.first());
    }
}

} // namespace lumora
