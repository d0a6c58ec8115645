/*
 * Tells what a lost level lacked and offers a restart, with the records strip from LevelDialog.
 * The level is selected first, since the title and restart() rely on it.
 */
#include "dialogs/level/loss_dialog.hpp"

#include "dialogs/level/level_texts.hpp"
#include "dialogs/level/result_button.hpp"

namespace lumora {
namespace {

constexpr Point HERO{DialogPage::CENTRE_X, 185};
constexpr double HERO_SCALE = 0.9;
constexpr Point HEART{980, 130};
constexpr Rect GOAL = DialogPage::across(390, {1050, 300});
constexpr Millis ANIMATION_DELAY = 1500;

} // namespace

void LossDialog::show(const rules::LossResult& result) {
    const LevelData& data = selectLevel(result.levelId);
    // A main level reports the gap in its task. Otherwise the gap is to the last score threshold:
    // 4200 of 5000 leaves 800.
    const double missing = isMainLevel(result.levelId) ? result.taskDelta : data.score.back() - result.score;
    // Set before the button and the strip, which both wait for it.
    setAnimationDelay(ANIMATION_DELAY);

    DialogPage& page = newPage();
    page.addText(lossText(kit().local, result.task, missing), GOAL);
    page.addHero(assets::DIALOG_LOSS_HEROES_ANIM, HERO, HERO_SCALE);
    page.addHeart(LIFE_LOST, HEART);
    addRestartButton(kit(), page, DIALOG_HEIGHT, animationDelay(), [this] { restart(); });
    LevelDialog::show(DIALOG_HEIGHT, animationDelay());
}

void LossDialog::testerStep(int iteration) {
    if (iteration > 0) {
        restart();
    } else {
        closeButtonClick();
    }
}

} // namespace lumora
