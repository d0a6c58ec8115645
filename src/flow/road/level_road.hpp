#pragma once

#include "level/view/level_events.hpp"

#include <optional>

namespace lumora {

class AdFlow;
class Analytics;
class DayTaskStore;
class DayTasksManager;
class DialogStates;
class LevelsManager;
class Lives;
class MapRoutes;
class Node;
class OffersFlow;
class ResultReport;
class Scores;
class ScreenSwitcher;
class ShopFlow;
class Store;
struct DialogSet;
struct Screens;

/// Carries the player from the title screen over the map and the start dialog into a level, and from its
/// result on to the next. A main level costs a life at its start, which `LevelEnding` gives back for a win.
class LevelRoad {
public:
    /// The parts of the player's record that decide where the road goes.
    struct Record {
        Scores& scores;
        Lives& lives;
        DialogStates& dialogStates;
        const DayTaskStore& dayTasks;
    };

    struct Services {
        ScreenSwitcher& switcher;
        const Screens& screens;
        const DialogSet& dialogs;
        Record record;
        LevelsManager& levels;
        Store& store;
        Analytics& analytics;
        ResultReport& report;
        DayTasksManager& dayTasks;
        AdFlow& ads;
        ShopFlow& shops;
        OffersFlow& offers;
        MapRoutes& routes;
    };

    LevelRoad(Node& root, const Services& services);

    /// The play has its result, so to leave it costs nothing more.
    void setGameOver() { gameOver_ = true; }
    /// Asks first, where a life is at stake.
    void askToLeaveLevel();

private:
    /// What a result dialog's button has left for the main map to do once it has opened.
    struct Errand {
        std::optional<LevelId> startLevel;
        bool livesEnded = false;
    };

    void menuPlay();
    void mainMapSelectLevel(LevelId level);
    void mapShow();
    void bonusMapOpened();
    void mainMapOpened(const Errand& errand);
    void startDialogPlay(const LevelStartRequest& request);
    void refuseStart();
    void startLevel(const LevelStartRequest& request);
    void startDialogHide();
    void lossDialogReplay(LevelId level);
    void winDialogPlayNext(LevelId won);
    void breakLevel();

    [[nodiscard]] bool inLevel() const;
    [[nodiscard]] bool canAfford(LevelId level) const;

    Services services_;
    bool gameOver_ = false;
    Errand errand_;
};

} // namespace lumora
