/*
 * Carries the player between map, start dialog, level and result dialogs. Result dialogs cannot
 * open something on the map directly, so they leave a note in `errand_` and switch screens;
 * `mapShow()` picks it up when the map appears. Starting from the start dialog runs through
 * `startDialogPlay()`, which takes the life and the boosters before `startLevel()` switches the
 * screen. `gameOver_` spans one play and decides whether leaving needs a question.
 */
#include "flow/road/level_road.hpp"

#include "core/ports/analytics.hpp"
#include "core/record/day_task_store.hpp"
#include "core/record/dialog_states.hpp"
#include "core/record/lives.hpp"
#include "core/record/scores.hpp"
#include "dialogs/dialog_set.hpp"
#include "flow/map/main_map.hpp"
#include "flow/map/map_events.hpp"
#include "flow/menu/menu_events.hpp"
#include "flow/offers/offers_flow.hpp"
#include "flow/road/map_routes.hpp"
#include "flow/road/result_report.hpp"
#include "flow/shell/ad_flow.hpp"
#include "flow/shell/listening.hpp"
#include "flow/shell/screen_switcher.hpp"
#include "flow/shop/shop_flow.hpp"
#include "flow/tasks/day_tasks_manager.hpp"
#include "level/view/level.hpp"
#include "levels/levels_manager.hpp"
#include "services/store/store.hpp"

#include <algorithm>
#include <utility>

namespace lumora {

LevelRoad::LevelRoad(Node& root, const Services& services) : services_(services) {
    root.on<MenuPlay>([this] { menuPlay(); });
    // Goes straight to `startLevel()`, so this way in shows no start dialog and takes no life.
    root.on<MenuPlayFirstLevel>([this] { startLevel({.id = FIRST_LEVEL}); });
    root.on<MapSelectLevel>([this](const MapSelectLevel& chosen) { mainMapSelectLevel(chosen.level); });
    root.on<MapShow>([this] { mapShow(); });
    root.on<StartDialogPlayLevel>([this](const StartDialogPlayLevel& play) {
        startDialogPlay({play.levelID, play.boostArray});
    });
    root.on<StartDialogHide>([this] { startDialogHide(); });
    onAny<LossDialogPlayLevel, WinDialogPlayLevel, EndBonusLevelPlayLevel>(
        root, [this](const LevelPlayData& replay) { lossDialogReplay(replay.levelID); });
    root.on<WinDialogPlayNextLevel>([this](const LevelPlayData& won) { winDialogPlayNext(won.levelID); });
    onAny<LossDialogHide, WinDialogHide, EndBonusLevelExit>(root, [this] { services_.switcher.backToMap(); });
    root.on<LevelBreakDialogBreak>([this] { breakLevel(); });
    // The start is reported when the level has loaded, not when it is requested.
    services.switcher.levelLoaded.connect(
        root.lifetime(), [this](const LevelStartRequest& request) { services_.report.reportStart(request); });
}

void LevelRoad::askToLeaveLevel() {
    if (gameOver_ || services_.switcher.bonus()) {
        services_.switcher.backToMap();
    } else {
        services_.dialogs.levelBreak.show();
    }
}

void LevelRoad::menuPlay() {
    const LevelsManager& levels = services_.levels;
    // Aims at the level after the last completed one, capped at the end of the road: with 50 main
    // levels, 49 completed gives 50, and so does 50.
    services_.routes.showMainMapAt(std::min(levels.lastCompletedLevel() + 1, levels.lastMainLevel()));
}

void LevelRoad::mainMapSelectLevel(LevelId level) {
    services_.levels.setLevel(level);
    services_.record.scores.setLevel(level);
    // Lives are checked before the level's existence, so a player without any sees the shop's
    // dialog even for a level beyond the last. The chosen level has been recorded by then in all
    // cases.
    if (!canAfford(level)) {
        services_.analytics.event("LEVEL_START_FAIL", {level.value()});
        services_.shops.livesEndedDialogShow();
    } else if (level > services_.levels.lastMainLevel()) {
        services_.routes.comingSoonShow();
    } else {
        services_.dialogs.start.show(level);
    }
}

void LevelRoad::mapShow() {
    // Taken and cleared in one step, so an errand serves a single opening of the map. A bonus map
    // discards it.
    const Errand errand = std::exchange(errand_, {});
    if (services_.switcher.bonus()) {
        bonusMapOpened();
    } else {
        mainMapOpened(errand);
    }
}

void LevelRoad::bonusMapOpened() {
    // The cave's welcome takes the place of an offer on this opening.
    if (services_.record.dialogStates.takeWelcomeCaveDialog()) {
        services_.dialogs.welcomeCave.show();
    } else {
        services_.offers.processOffers();
    }
}

void LevelRoad::mainMapOpened(const Errand& errand) {
    if (services_.record.dayTasks.dayIntState() != DayIntState::Locked) {
        services_.dayTasks.createDayTasks();
    }
    // One thing opens per visit, in this order: the lives dialog, a due offer, the next level's
    // start dialog.
    if (errand.livesEnded) {
        services_.shops.livesEndedDialogShow();
        return;
    }
    // `processOffers()` stands first so that offers get their turn on visits without an errand
    // too. A due offer wins over the start dialog, which is then not shown later.
    if (services_.offers.processOffers() || !errand.startLevel) {
        return;
    }
    const LevelId next = *errand.startLevel;
    // The next level must exist and lie on the part of the map now shown. After winning the last
    // main level, 50 say, 51 fails the first test and the map stays plain.
    if (next <= services_.levels.lastMainLevel() &&
        MapPart{services_.screens.mainMap.part()}.contains(next)) {
        services_.dialogs.start.show(next);
    }
}

void LevelRoad::startDialogPlay(const LevelStartRequest& request) {
    services_.ads.cancelPending();
    if (isMainLevel(request.id)) {
        // The life comes before the boosters, so a refused start uses none of them up.
        if (!services_.record.lives.take()) {
            refuseStart();
            return;
        }
        services_.levels.setLastSelectedLevel(request.id);
    }
    for (const ProductId booster : request.boosters) {
        services_.store.useBoosters(booster, BoosterUse::BeforeLevelOrContinue);
    }
    startLevel(request);
}

void LevelRoad::refuseStart() {
    const auto livesEnded = [this] { services_.shops.livesEndedDialogShow(); };
    if (inLevel()) {
        // From a level, the dialog is handed to the switch to go with the main map; elsewhere it
        // can open at once.
        services_.switcher.goTo(ScreenSwitcher::ToMainMap{}, livesEnded);
    } else {
        livesEnded();
    }
}

void LevelRoad::startLevel(const LevelStartRequest& request) {
    // Cleared for the new play, so that leaving it asks again.
    gameOver_ = false;
    services_.switcher.goTo(request);
}

/// Over a result dialog there is nothing left to go back to but the map.
void LevelRoad::startDialogHide() {
    if (inLevel()) {
        services_.switcher.backToMap();
    }
}

void LevelRoad::lossDialogReplay(LevelId level) {
    if (canAfford(level)) {
        services_.dialogs.start.show(level);
    } else {
        // Set before the switch, because `mapShow()` reads it when the map arrives.
        errand_.livesEnded = true;
        services_.switcher.backToMap();
    }
}

void LevelRoad::winDialogPlayNext(LevelId won) {
    const LevelId next = won + 1;
    // A next level that already has a score needs no walk on the map. Winning 12 with 13 unscored
    // sends the avatar on from 12 and leaves 13 as the errand.
    if (services_.record.scores.score(next) > 0) {
        services_.dialogs.start.show(next);
    } else {
        services_.screens.mainMap.setAvatarAnimationLevel(won);
        errand_.startLevel = next;
        services_.switcher.backToMap();
    }
}

void LevelRoad::breakLevel() {
    // The figures are saved and the break reported before the switch away from the level.
    services_.screens.level.saveStats();
    services_.report.reportBreak(services_.levels.level());
    services_.switcher.backToMap();
}

bool LevelRoad::inLevel() const {
    return services_.switcher.gameLocation() == GameLocation::Level;
}

/// Bonus levels are free.
bool LevelRoad::canAfford(LevelId level) const {
    // This looks without taking; `startDialogPlay()` takes the life and can still be refused.
    return isBonusLevel(level) || services_.record.lives.state().heart > 0;
}

} // namespace lumora
