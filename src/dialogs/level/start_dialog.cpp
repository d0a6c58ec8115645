/*
 * Builds the page shown before a level, in one of two layouts: goal, stars and boosters for a main
 * level, or the prize for a bonus level. The level is selected first, because the later steps ask
 * for it through level() and bestScore(). Both layouts share one play button, which leaves with
 * the level and the ticked boosters. The base class shows the dialog once the page is complete.
 */
#include "dialogs/level/start_dialog.hpp"

#include "core/record/cave.hpp"
#include "core/text/local.hpp"
#include "dialogs/level/star_row.hpp"
#include "dialogs/level/start_boosters.hpp"
#include "dialogs/parts/dialog_page.hpp"
#include "levels/levels_manager.hpp"
#include "resources/animation/anim_manager.hpp"

namespace lumora {
namespace {

constexpr Point STARS{DialogPage::CENTRE_X, 20};
constexpr double STARS_SCALE = 0.86;
constexpr Point HERO{265, 385};
constexpr double HERO_SCALE = 0.85;
constexpr Rect GOAL{510, 150, 650, 440};
/// A third line would squeeze the goal into a column beside the hero.
constexpr int GOAL_LINES = 2;
constexpr Point BOOSTERS{295, 775};
// Sits 20 to the right of the goal's middle: 510 + 650 / 2 + 20 = 855.
constexpr Point PLAY{GOAL.centre().x + 20, 785};
constexpr ButtonLook PLAY_LOOK{.scale = 0.8};

constexpr Point PRIZE{DialogPage::CENTRE_X, 130};
constexpr double PRIZE_SCALE = 0.8;
constexpr Rect BONUS_TEXT = DialogPage::across(385, {1030, 280});
constexpr Point BONUS_PLAY{DialogPage::CENTRE_X, 840};

constexpr Millis STRIP_DELAY = 300;

// Only the limit that fits the level's type goes into the text: moves for a Moves level, time for
// any other. A level without that limit passes 0.
std::string goalText(const Local& local, const LevelData& data) {
    const LevelType type = data.levelType();
    const int limit = (type == LevelType::Moves ? data.moveLimit : data.timeLimit).value_or(0);
    return local.textStartInfo(strings::DIALOG_TASK, static_cast<int>(type), static_cast<int>(data.gameMode),
                               limit);
}

} // namespace

void StartDialog::show(LevelId levelID) {
    const LevelData& data = selectLevel(levelID);
    const bool bonusLevel = !isMainLevel(levelID);
    DialogPage& page = newPage();
    if (bonusLevel) {
        addPrize(page);
    } else {
        addGoal(page, data);
    }
    Button& button = page.addButton("play", strings::MENU_BUTTON_PLAY, bonusLevel ? BONUS_PLAY : PLAY,
                                    PLAY_LOOK, [this] { play(); });
    constexpr double SWING = AnimManager::ANIMBUTTON_DELTAXSCALE;
    // The pulse is given the button's own scale of 0.8 to swing around.
    AnimManager::createButtonAnimation(button, PLAY_LOOK.scale, SWING, SWING);
    LevelDialog::show(DIALOG_HEIGHT, STRIP_DELAY);
}

// The boosters' node is remembered in `boosters_`, since play() needs its ticks when the player
// leaves.
void StartDialog::addGoal(DialogPage& page, const LevelData& data) {
    auto& stars = page.add<StarRow>(kit());
    stars.setPosition(STARS);
    stars.setScale(STARS_SCALE);
    // Lights the stars that the best score so far is worth, without any entrance.
    stars.light(data.stars(bestScore()));
    page.addText(goalText(kit().local, data), GOAL, text(strings::DIALOG_TARGET) + ":")
        .setMaxLines(GOAL_LINES);
    page.addHero(assets::DIALOG_STAR_HEROES_ANIM, HERO, HERO_SCALE);
    boosters_ = page.add<StartBoosters>(kit(), stock_, levels().boostersStart(level()));
    boosters_->setPosition(BOOSTERS);
}

// Only the kind of prize is taken from the cave; a question mark stands where its amount would be.
void StartDialog::addPrize(DialogPage& page) {
    page.addPrize(cave_.getBonusPrizes(level()).id, "?", PRIZE, PRIZE_SCALE);
    page.addText(text(strings::DIALOG_START_BONUSTEXT), BONUS_TEXT);
}

void StartDialog::play() {
    // The goal layout is what sets `boosters_`. Where it is unset, as on a bonus level, the level
    // starts with an empty list.
    leaveWith(StartDialogPlayLevel{{level()}, boosters_ ? boosters_->chosen() : std::vector<ProductId>()});
}

// The first step, iteration 0, leaves the dialog standing; a later one presses play.
void StartDialog::testerStep(int iteration) {
    if (iteration > 0) {
        play();
    }
}

} // namespace lumora
