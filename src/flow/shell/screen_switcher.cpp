/*
 * Swaps one screen for another behind the curtain. goTo releases the old pictures, requests the
 * new ones and sets two one-time listeners before it starts the load: the start of loading hides
 * the screen that is up, and its end shows the next through the matching show overload. present
 * joins one change to the following one, as it leaves in hide_ the closure that the next change
 * will run. destination_ is set at once, so the location queries already answer for the new place
 * while its pictures load.
 */
#include "flow/shell/screen_switcher.hpp"

#include "core/application_events.hpp"
#include "core/entry/server_time.hpp"
#include "core/ports/analytics.hpp"
#include "core/record/scores.hpp"
#include "core/sync/database_sync.hpp"
#include "flow/map/bonus_map.hpp"
#include "flow/map/main_map.hpp"
#include "flow/menu/menu.hpp"
#include "level/view/level.hpp"
#include "levels/levels_manager.hpp"
#include "resources/assets.hpp"
#include "resources/catalogue/sound_names.hpp"
#include "resources/loading/guardian_pictures.hpp"
#include "resources/sound/sound_manager.hpp"

#include <utility>

namespace lumora {

ScreenSwitcher::ScreenSwitcher(Node& root, const Screens& screens, const Services& services)
    : screens_(screens), services_(services) {
    root.on<ApplicationModuleConstructed>([this] { services_.curtain.loadHide(); });
}

void ScreenSwitcher::goTo(const Destination& destination, std::function<void()> onShown) {
    Assets& curtain = services_.curtain;
    // Has to be read before pictures_ is filled below, or the first change would no longer be told
    // from later ones.
    const bool startingUp = !pictures_;
    if (pictures_) {
        unload(curtain, *pictures_);
    }
    screens_.level.preHide();

    destination_ = destination;
    pictures_ = picturesOf(destination);
    load(curtain, *pictures_);

    // Lets go of the listeners of an unfinished change, so that its screen and its onShown do not
    // turn up after this one. The new pair is in place before loadStart, so neither event can be
    // missed.
    handover_.renew();
    curtain.once<Assets::LoadingStart>(handover_, [this] { hideShown(); });
    // The destination is captured by value, because the caller's object may be gone when loading
    // ends; backToMap passes a temporary.
    curtain.once<Assets::LoadingComplete>(
        handover_, [this, destination, onShown = std::move(onShown)](const Assets::LoadingComplete& load) {
            // Fallbacks stand in for what failed, which is better than a curtain that never lifts.
            if (load.result == Assets::LOADING_ERROR && std::holds_alternative<ToMenu>(destination)) {
                services_.analytics.event("MENU_ERROR");
            }
            std::visit([this](const auto& screen) { show(screen); }, destination);
            if (onShown) {
                onShown();
            }
        });
    curtain.loadStart({.fastStart = startingUp});
}

void ScreenSwitcher::backToMap() {
    // bonus() is worked out before goTo replaces destination_, so it still speaks of the level
    // being left: a bonus level leads to ToBonusMap, another to ToMainMap.
    goTo(bonus() ? Destination(ToBonusMap{}) : ToMainMap{});
}

GameLocation ScreenSwitcher::gameLocation() const {
    if (std::holds_alternative<ToMenu>(destination_)) {
        return GameLocation::Menu;
    }
    return std::holds_alternative<LevelStartRequest>(destination_) ? GameLocation::Level : GameLocation::Map;
}

bool ScreenSwitcher::bonus() const {
    const auto* level = std::get_if<LevelStartRequest>(&destination_);
    return level != nullptr ? isBonusLevel(level->id) : std::holds_alternative<ToBonusMap>(destination_);
}

bool ScreenSwitcher::isLoading() const {
    return services_.curtain.isLoading();
}

ScreenSwitcher::Pictures ScreenSwitcher::picturesOf(const Destination& destination) const {
    if (const auto* level = std::get_if<LevelStartRequest>(&destination)) {
        return LevelPictures{services_.levels.levelData(level->id),
                             guardianPictures(services_.levels.layout(level->id))};
    }
    if (std::holds_alternative<ToMainMap>(destination)) {
        return screens_.mainMap.assets();
    }
    return std::holds_alternative<ToMenu>(destination) ? assets::ASSETS_MENU : assets::ASSETS_MAP_BONUS;
}

void ScreenSwitcher::load(Assets& curtain, const Pictures& pictures) {
    if (const auto* level = std::get_if<LevelPictures>(&pictures)) {
        curtain.load(level->level, level->guardian);
    } else {
        curtain.load(std::get<AssetGroup>(pictures));
    }
}

void ScreenSwitcher::unload(Assets& curtain, const Pictures& pictures) {
    if (const auto* level = std::get_if<LevelPictures>(&pictures)) {
        curtain.unload(level->level);
    } else {
        curtain.unload(std::get<AssetGroup>(pictures));
    }
}

void ScreenSwitcher::hideShown() {
    // The exchange empties hide_ before the call. If a second goTo interrupts a load that has
    // already hidden the old screen, this finds nothing and does not hide it twice.
    if (const std::function<void()> hide = std::exchange(hide_, nullptr)) {
        hide();
    }
}

template <typename Screen, typename... Arguments>
void ScreenSwitcher::present(Screen& screen, const Arguments&... arguments) {
    // The closure keeps a reference to the screen, which holds because the screens last for the
    // whole run. Leaving any screen but the main map also updates the server time.
    hide_ = [this, &screen] {
        screen.hide();
        if constexpr (!std::same_as<Screen, MainMap>) {
            services_.serverTime.update();
        }
    };
    screen.show(arguments...);
}

void ScreenSwitcher::show(ToMenu) {
    services_.sounds.musicPlay(assets::MUSIC_MAIN);
    present(screens_.menu);
    services_.sync.syncUser();
}

void ScreenSwitcher::show(ToMainMap) {
    services_.sounds.musicPlay(assets::MUSIC_MAIN);
    present(screens_.mainMap);
}

void ScreenSwitcher::show(ToBonusMap) {
    services_.sounds.musicPlay(assets::MUSIC_MAIN);
    present(screens_.bonusMap);
    services_.sync.syncUser();
}

void ScreenSwitcher::show(const LevelStartRequest& request) {
    // The level and the scores are set before levelLoaded is emitted, so its listeners find the
    // level current, and the screen is shown after they have run.
    services_.levels.setLevel(request.id);
    services_.scores.setLevel(request.id);
    levelLoaded.emit(request);
    present(screens_.level, request);
}

} // namespace lumora
