#pragma once

#include "dialogs/level/level_dialog.hpp"

namespace lumora {

class CosmeticRandom;

/// Celebrates a won main level: the stars drop in one by one, and then the buttons wake.
class WinDialog : public LevelDialog {
public:
    WinDialog(const UiKit& kit, LevelsManager& levels, const RecordsSources& records, CosmeticRandom& random)
        : LevelDialog("WinDialog", kit, levels, records), random_(random) {}

    void show(const rules::WinResult& result);

private:
    void addStars(DialogPage& page, int earned);
    void addButtons(DialogPage& page, bool withReplay);
    void testerStep(int iteration) override;
    void beforeHide() override { dispatch(WinDialogHide{}); }

    CosmeticRandom& random_;
};

} // namespace lumora
