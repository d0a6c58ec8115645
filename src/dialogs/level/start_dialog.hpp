#pragma once

#include "dialogs/level/level_dialog.hpp"

namespace lumora {

class Boosters;
class Cave;
class StartBoosters;

/// Stands before every level: its goal, the stars earned so far and the boosters to take along, or for a
/// bonus level its prize. Tapping a booster that is out of stock sends `ApplicationBuyDialogShow`.
class StartDialog : public LevelDialog {
public:
    StartDialog(const UiKit& kit, LevelsManager& levels, const RecordsSources& records, const Boosters& stock,
                const Cave& cave)
        : LevelDialog("StartDialog", kit, levels, records), stock_(stock), cave_(cave) {}

    void show(LevelId levelID);

private:
    void addGoal(DialogPage& page, const LevelData& data);
    void addPrize(DialogPage& page);
    void play();
    void testerStep(int iteration) override;
    void beforeHide() override { dispatch(StartDialogHide{}); }

    const Boosters& stock_;
    const Cave& cave_;
    Handle<StartBoosters> boosters_;
};

} // namespace lumora
