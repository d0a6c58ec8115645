#pragma once

#include "dialogs/level/level_dialog.hpp"

namespace lumora {

class CosmeticRandom;
class ParticleEmitter;

/// Celebrates a won main level: the stars drop in one by one, each with a burst, and glitter on with small
/// bursts; then the buttons wake.
class WinDialog : public LevelDialog {
public:
    WinDialog(const UiKit& kit, LevelsManager& levels, const RecordsSources& records, CosmeticRandom& random)
        : LevelDialog("WinDialog", kit, levels, records), random_(random) {}

    void show(const rules::WinResult& result);

private:
    void addStars(DialogPage& page, int earned);
    static void softenForGlitter(ParticleEmitter& emitter);
    /// A small burst on one of the earned stars.
    void glitter(ParticleEmitter& emitter, int earned);
    void addButtons(DialogPage& page, bool withReplay);
    void testerStep(int iteration) override;
    void beforeHide() override { dispatch(WinDialogHide{}); }

    CosmeticRandom& random_;
};

} // namespace lumora
