#pragma once

#include "dialogs/level/level_dialog.hpp"

namespace lumora {

/// The last word on a lost main level: what was missing, and that a life is gone.
class LossDialog : public LevelDialog {
public:
    LossDialog(const UiKit& kit, LevelsManager& levels, const RecordsSources& records)
        : LevelDialog("LossDialog", kit, levels, records) {}

    void show(const rules::LossResult& result);

private:
    void restart() { leaveWith(LossDialogPlayLevel{{level()}}); }
    void testerStep(int iteration) override;
    void beforeHide() override { dispatch(LossDialogHide{}); }
};

} // namespace lumora
