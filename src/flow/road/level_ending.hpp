#pragma once

#include "level/rules/play_result.hpp"

namespace lumora {

class AdFlow;
class Analytics;
class DayTasksFlow;
class Level;
class LevelRoad;
class LevelsManager;
class Node;
class ResultReport;
class SaveManager;
class ScreenSwitcher;
class SoundManager;
class StoreCatalogue;
struct DialogSet;
struct LevelGameOver;

/// From the end of a play to its result dialog: the life given back, the offer to continue, the daily tasks,
/// the cave's prize, the report and the advert.
class LevelEnding {
public:
    struct Services {
        const ScreenSwitcher& switcher;
        Level& level;
        const DialogSet& dialogs;
        SaveManager& save;
        const LevelsManager& levels;
        const StoreCatalogue& catalogue;
        SoundManager& sounds;
        Analytics& analytics;
        ResultReport& report;
        AdFlow& ads;
        DayTasksFlow& dayTasks;
        LevelRoad& road;
    };

    LevelEnding(Node& root, const Services& services);

private:
    void processedEndGame(const LevelGameOver& end);
    void showMainWin(const rules::WinResult& win);
    void showBonusWin(const rules::WinResult& win);
    void payPrize(const rules::WinResult& win);
    void processedAfterLossGame(const rules::LossResult& loss);
    void lossDialogShow(const rules::LossResult& loss);
    void clearBoard(bool fastFade);

    Services services_;
};

} // namespace lumora
