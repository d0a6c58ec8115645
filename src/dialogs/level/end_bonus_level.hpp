#pragma once

#include "dialogs/level/level_events.hpp"
#include "dialogs/modal_dialog.hpp"

namespace lumora {

class Cave;
class LevelsManager;
struct BonusOutcome;

/// Ends every play of a bonus level, with its prize or with what was missing. Show it before the prize is
/// claimed.
class EndBonusLevel : public ModalDialog {
public:
    EndBonusLevel(const UiKit& kit, const LevelsManager& levels, const Cave& cave)
        : ModalDialog("EndBonusLevel", kit), levels_(levels), cave_(cave) {}

    void show(const rules::WinResult& result);
    void show(const rules::LossResult& result);

private:
    void show(LevelId level, const BonusOutcome& outcome);
    void addStars(DialogPage& page, const BonusOutcome& outcome);
    void addPrize(DialogPage& page, LevelId level);
    void beforeHide() override { dispatch(EndBonusLevelExit{}); }

    const LevelsManager& levels_;
    const Cave& cave_;
};

} // namespace lumora
