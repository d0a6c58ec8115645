#pragma once

#include "level/rules/play_result.hpp"

namespace lumora {

class AdFlow;
class Analytics;
class Boosters;
class Cave;
class DatabaseSync;
class DayTasksFlow;
class Level;
class LevelRoad;
class LevelsManager;
class Lives;
class Node;
class ResultReport;
class ScreenSwitcher;
class SoundManager;
class StoreCatalogue;
struct DialogSet;
struct LevelGameOver;

/// From the end of a play to its result dialog: the life given back, the offer to continue, the daily tasks,
/// the cave's prize, the report and the advert.
class LevelEnding {
public:
    /// The parts of the player's record that an ending pays into, and sends to the database.
    struct Record {
        Lives& lives;
        Cave& cave;
        Boosters& boosters;
        DatabaseSync& sync;
    };

    struct Services {
        const ScreenSwitcher& switcher;
        Level& level;
        const DialogSet& dialogs;
        Record record;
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
