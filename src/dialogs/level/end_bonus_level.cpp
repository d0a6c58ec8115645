/*
 * Shows how a bonus level ended. Both public show() methods turn their result into a BonusOutcome
 * and meet in the private one, which builds the prize or the loss text, the restart button and the
 * stars. The time the stars need to come in sets the animation delay, which the button takes over.
 */
#include "dialogs/level/end_bonus_level.hpp"

#include "core/record/cave.hpp"
#include "dialogs/level/bonus_outcome.hpp"
#include "dialogs/level/level_texts.hpp"
#include "dialogs/level/result_button.hpp"
#include "dialogs/level/star_row.hpp"
#include "levels/levels_manager.hpp"
#include "resources/catalogue/sound_names.hpp"
#include "resources/sound/sound_manager.hpp"

namespace lumora {
namespace {

constexpr double WON_HEIGHT = 1505;
constexpr Point STARS{DialogPage::CENTRE_X, 45};
constexpr double STARS_SCALE = 0.93;
constexpr double HERO_SCALE = 0.88;

constexpr Point WON_HERO{330, 430};
constexpr Point PRIZE{860, 385};
constexpr double PRIZE_SCALE = 0.8;
constexpr Rect WON_TEXT = DialogPage::across(630, {1050, 270});

constexpr Point LOST_HERO{262, 490};
constexpr Rect LOST_TEXT{500, 225, 670, 450};

} // namespace

void EndBonusLevel::show(const rules::WinResult& result) {
    show(result.levelId, BonusOutcome::of(levels_.levelData(result.levelId), result));
}

void EndBonusLevel::show(const rules::LossResult& result) {
    show(result.levelId, BonusOutcome::of(levels_.levelData(result.levelId), result));
}

void EndBonusLevel::show(LevelId level, const BonusOutcome& outcome) {
    // This comes before the restart button, which reads animationDelay() as it is added.
    setAnimationDelay(StarRow::entranceTime(outcome.stars));
    // The button and the frame must get the same height, so it is chosen once.
    const double height = outcome.won ? WON_HEIGHT : DIALOG_HEIGHT;

    DialogPage& page = newPage();
    if (outcome.won) {
        addPrize(page, level);
    } else {
        page.addText(lossText(kit().local, outcome.task, outcome.missing), LOST_TEXT);
        page.addHero(assets::DIALOG_LOSS_HEROES_ANIM, LOST_HERO, HERO_SCALE);
    }
    // The level is captured by value, because the click comes long after show() has returned.
    addRestartButton(kit(), page, height, animationDelay(),
                     [this, level] { hideWith(EndBonusLevelPlayLevel{{level}}); });
    addStars(page, outcome);
    ModalDialog::show({text(outcome.won ? strings::DIALOG_END_BONUSWIN : strings::DIALOG_END_BONUSLOSS),
                       {DIALOG_WIDTH, height}});
}

void EndBonusLevel::addStars(DialogPage& page, const BonusOutcome& outcome) {
    auto& stars = page.add<StarRow>(kit());
    stars.setPosition(STARS);
    stars.setScale(STARS_SCALE);
    // The jingle follows the prize and not the stars: a finished level with two of three stars
    // still sounds like a loss.
    const std::string_view jingle = outcome.won ? assets::SOUND_LEVEL_WIN : assets::SOUND_LEVEL_LOSS;
    if (outcome.stars > 0) {
        // The row takes the jingle along with its falling stars. With no stars nothing falls, so
        // the sound is played directly.
        stars.dropIn(outcome.stars, jingle, lifetime());
    } else {
        kit().sounds.soundPlay(jingle);
    }
}

void EndBonusLevel::addPrize(DialogPage& page, LevelId level) {
    // The prize is read once, as the page is built, and the shown amount does not follow later
    // changes in the cave.
    const ProductAmount prize = cave_.getBonusPrizes(level);
    page.addText(text(strings::DIALOG_END_BONUSWIN_TEXT), WON_TEXT).setTextSize(90);
    page.addPrize(prize.id, std::to_string(prize.qty), PRIZE, PRIZE_SCALE);
    page.addHero(assets::DIALOG_WIN_HEROES_ANIM, WON_HERO, HERO_SCALE);
}

} // namespace lumora
