/*
 * Presents a won level on a timetable that starts from the number of stars. That number sets the
 * animation delay, which then times both the buttons' waking and the base class's show. A single
 * particle emitter serves the whole celebration: it bursts at each star's entrance, is then
 * softened once, and goes on glittering at random earned stars. The glitter's timers belong to the
 * star row, while the closing jingle belongs to the dialog.
 */
#include "dialogs/level/win_dialog.hpp"

#include "core/text/local.hpp"
#include "dialogs/level/result_button.hpp"
#include "dialogs/level/star_row.hpp"
#include "levels/levels_manager.hpp"
#include "platform/cosmetic_random.hpp"
#include "platform/scheduler.hpp"
#include "resources/catalogue/sound_names.hpp"
#include "resources/particles/particle_assets.hpp"
#include "resources/particles/particle_manager.hpp"

namespace lumora {
namespace {

constexpr double HEIGHT = 1280;
constexpr Point STARS{DialogPage::CENTRE_X, 50};
constexpr double SPARKS_SCALE = 4;
constexpr Point HERO{270, 480};
constexpr double HERO_SCALE = 0.86;
constexpr Rect SCORE{510, 230, 650, 440};
constexpr double BUTTONS_Y = 840;

constexpr Millis PAUSE_AFTER_STARS = 500;
/// Once the stars are in, they go on glittering with small bursts, lighter and shorter than their entrance.
/// They are laid on in plain gold rather than brightened in: a brightening vanishes on the pale frame around
/// the stars.
constexpr Millis GLITTER_PERIOD = 600;
constexpr Rgb GLITTER_COLOUR = 0xFFBE2E;
constexpr double GLITTER_ALPHA = 0.7;
constexpr double GLITTER_RATE = 0.5;
constexpr double GLITTER_SCALE = 0.5;
constexpr int GLITTER_LIFE = 3;
/// A beginner is led straight on, until this level is won.
constexpr LevelId REPLAY_FROM_LEVEL = LevelId{6};

} // namespace

// The score decides the stars through the level's own data, so the level has to be selected first.
void WinDialog::show(const rules::WinResult& result) {
    const int stars = selectLevel(result.levelId).stars(result.score);
    // Must be set before addButtons and the final show, which both read it. Three stars give 1600
    // + 500 = 2100.
    setAnimationDelay(StarRow::entranceTime(stars) + PAUSE_AFTER_STARS);

    DialogPage& page = newPage();
    // The score is rounded down, so the player is not shown a point that was not fully reached.
    FrameTextBig& score =
        page.addText(text(strings::DIALOG_SCORE) + "\n" +
                         kit().local.number(static_cast<std::int64_t>(std::floor(result.score))),
                     SCORE, text(strings::DIALOG_WIN_TITLE));
    score.setTitleHeight(140);
    score.setTitleSize(110);
    score.setTextSize(90);
    page.addHero(assets::DIALOG_WIN_HEROES_ANIM, HERO, HERO_SCALE);
    // A replay needs both the result's leave and a last completed level of at least 6.
    addButtons(page, result.replay && levels().lastCompletedLevel() >= REPLAY_FROM_LEVEL);
    addStars(page, stars);
    LevelDialog::show(HEIGHT, animationDelay());
}

void WinDialog::addStars(DialogPage& page, int earned) {
    auto& stars = page.add<StarRow>(kit());
    stars.setPosition(STARS);
    // The sparks get a layer of their own, so that their scale of 4 does not enlarge the stars.
    Node& sparks = stars.add();
    sparks.setName("sparks");
    sparks.setScale(SPARKS_SCALE);
    auto& particles = stars.add<ParticleManager>(kit().images, random_, sparks);
    // Tied to the star row, so the particles stop being updated when the row goes.
    stars.on<EnterFrame>([&particles] { particles.update(); });

    ParticleEmitter& emitter = particles.createEmitter(ParticleAssets::data(ParticleAssets::WIN_STARS));
    stars.dropIn(earned, assets::SOUND_LEVEL_WIN, lifetime(), [&emitter](Point star) {
        // Slot positions are in the row's units, and the layer multiplies by 4, so they are
        // divided first: (-250, 20) becomes (-62.5, 5).
        emitter.setPosition(star / SPARKS_SCALE);
        emitter.start();
    });
    // Without stars there is nothing to glitter, and `earned - 1` would name no star.
    if (earned > 0) {
        // One period after the last star enters: 1250 + 600 = 1850 for three stars. The entrance
        // bursts use the same emitter, so it must not be softened sooner.
        const auto firstGlitter = static_cast<double>(StarRow::entranceTime(earned - 1) + GLITTER_PERIOD);
        kit().scheduler.after(stars.lifetime(), firstGlitter, [this, &stars, &emitter, earned] {
            softenForGlitter(emitter);
            glitter(emitter, earned);
            kit().scheduler.every(stars.lifetime(), static_cast<double>(GLITTER_PERIOD),
                                  [this, &emitter, earned] { glitter(emitter, earned); });
        });
    }
}

// Call it once per emitter: the two scales are multiplied, so each further call would halve the
// bursts again.
void WinDialog::softenForGlitter(ParticleEmitter& emitter) {
    emitter.bl = Blend::Normal;
    emitter.setColor(GLITTER_COLOUR);
    emitter.ca1 = GLITTER_ALPHA;
    emitter.frq = GLITTER_RATE;
    emitter.sc *= GLITTER_SCALE;
    emitter.sc1 *= GLITTER_SCALE;
    emitter.elq = GLITTER_LIFE;
}

void WinDialog::glitter(ParticleEmitter& emitter, int earned) {
    // A draw of 0.5 with three stars gives 1.5, cut to star 1. The upper bound keeps the index on
    // an earned star even if the draw were a full 1.
    const int star = std::min(earned - 1, static_cast<int>(random_.next() * earned));
    emitter.setPosition(StarRow::centreOf(star) / SPARKS_SCALE);
    emitter.start();
}

// Without a replay button, the next button moves to the middle. Both are put to sleep with the
// same delay, so they become usable together.
void WinDialog::addButtons(DialogPage& page, bool withReplay) {
    if (withReplay) {
        Button& replay =
            page.addButton("replay", strings::DIALOG_RESTART2, {DialogPage::LEFT_BUTTON_X, BUTTONS_Y},
                           REFUSE_BUTTON, [this] { leaveWith(WinDialogPlayLevel{{level()}}); });
        wakeAfterResult(kit(), replay, animationDelay());
    }
    const Point centre{withReplay ? DialogPage::RIGHT_BUTTON_X : DialogPage::CENTRE_X, BUTTONS_Y};
    Button& next = page.addButton("next", strings::DIALOG_NEXT, centre, AGREE_BUTTON,
                                  [this] { leaveWith(WinDialogPlayNextLevel{{level()}}); });
    wakeAfterResult(kit(), next, animationDelay());
}

// The first step closes the dialog by its close button; a later one plays the same level again.
void WinDialog::testerStep(int iteration) {
    if (iteration > 0) {
        leaveWith(WinDialogPlayLevel{{level()}});
    } else {
        closeButtonClick();
    }
}

} // namespace lumora
