/*
 * Takes a level from the request to its result. `show` clears away the play before, then builds a
 * play scene at once or lets a story scene run first and builds it when that story hides. The
 * scene's signals lead back here: a loss goes on to `gameOver`, while a win first stores the best
 * score and may pass through a closing story. `gameOver` dispatches the result, and a booster
 * broadcast after a loss can continue the same scene. Listeners and timers of a showing are tied
 * to `showing_`, which `hide` renews to cut off whatever is pending.
 */
#include "level/view/level.hpp"

#include "core/application_events.hpp"
#include "core/config/config_store.hpp"
#include "core/record/friends_help.hpp"
#include "core/record/level_counters.hpp"
#include "core/record/scores.hpp"
#include "level/view/cut_scene_events.hpp"
#include "level/view/level_host.hpp"
#include "level/view/play_scene.hpp"
#include "level/view/tester/run_report.hpp"
#include "levels/levels_manager.hpp"
#include "levels/tester/level_tester.hpp"
#include "resources/catalogue/sound_names.hpp"
#include "resources/sound/sound_manager.hpp"
#include "ui/options/options_events.hpp"

namespace lumora {
namespace {

constexpr double BANNER_DELAY = 2500;

// The paid continue fills the sizes per user bonus, the free one the sizes per bonus. Times are
// seconds in the config and are converted here.
rules::BonusSizes bonusSizes(const GameConfig& config) {
    using rules::BonusSizes;
    return {.movesPerUserBonus = config.continuePaid.moves,
            .timePerUserBonus = BonusSizes::fromSeconds(config.continuePaid.times),
            .bombMovesPerUserBonus = config.continuePaid.bombsCounter,
            .movesPerBonus = config.continueFree.moves,
            .timePerBonus = BonusSizes::fromSeconds(config.continueFree.times)};
}

/// Uses up the gifts that this level can use.
rules::FriendsHelp takeFriendsHelp(FriendsHelp& gifts, LevelId id, const LevelData& level) {
    // The two conditions are independent: a boss level with limited moves takes both gifts, and a
    // field whose condition fails keeps its default.
    rules::FriendsHelp help;
    if (level.levelType() == LevelType::Moves) {
        help.moves = gifts.getMovesAdditional(id);
    }
    if (level.gameMode == GameMode::Boss) {
        help.bossLifeFactor = gifts.getBossliveAdditional(id);
    }
    return help;
}

} // namespace

Level::Level(const LevelServices& services)
    : Node("Level"),
      services_(services),
      banner_(services.banner, services.screen, services.record.account, services.kit.scheduler) {
    // Stays hidden until `createScene`, also while a story before the level plays.
    setVisible(false);
    followApplication();
}

void Level::show(const LevelStartRequest& request) {
    // Must come before the new scene is made: it saves the old play's slide direction, which
    // `makeSetup` reads, and renews `showing_` for the listeners connected below.
    hide();
    if (services_.tester.aiEnabled()) {
        // The tester plays in silence; `debugStats` turns the audio on again after the last run.
        switchAudio(false);
    }
    request_ = request;
    services_.levels.setLevel(request.id);
    services_.record.scores.setLevel(request.id);
    // With a story, the scene and the banner follow from the story's own events.
    if (!showIntro()) {
        createScene();
        banner_.showBanner(BANNER_DELAY);
    }
    services_.kit.scheduler.after(showing_, ApplicationModuleConstructed::CONSTRUCTED_DELAY,
                                  [this] { dispatch(ApplicationModuleConstructed{}); });
}

// Also works when nothing is shown, since the story and the scene are each taken down only if they
// are there.
void Level::hide() {
    showing_.renew();
    banner_.hideBanner();
    setVisible(false);
    if (story_) {
        story_.remove();
        // The story's exit would have resumed the application, but its listener ended with
        // `showing_`, so a pause set by the story has to be lifted here.
        services_.host.applicationResume();
    }
    if (scene_) {
        // Read before the scene is removed, because the play lives inside it.
        slideDirection_ = scene_->play().slideDirection();
        scene_->silence();
        scene_.remove();
    }
}

void Level::hideField() {
    if (scene_) {
        scene_->setFieldVisible(false);
    }
}

void Level::saveStats() {
    if (scene_) {
        services_.levels.setStats(scene_->play().stats());
    }
}

const rules::Play* Level::play() const {
    return scene_ ? &scene_->play() : nullptr;
}

bool Level::takesSwap() const {
    return scene_ && scene_->takesSwap();
}

Point Level::cellCentre(rules::Cell cell) const {
    return scene_->cellCentre(cell);
}

void Level::followApplication() {
    const auto refresh = [this] {
        // The banner goes first, because `updateUI` fits the scene to the banner's height.
        banner_.updateBanner();
        updateUI();
    };
    on<ApplicationActivate>(refresh);
    on<ApplicationPause>(refresh);
    on<ApplicationResume>(refresh);
    on<ApplicationPreApplyBooster>([this] {
        if (scene_) {
            // `hideField` may have cleared the board from under a result dialog; it has to be back
            // before the booster is applied.
            scene_->setFieldVisible(true);
        }
    });
    on<ApplicationApplyBooster>(
        [this](const ApplicationApplyBooster& apply) { continuePlay(apply.boosterID); });
}

// Has side effects: it draws a random number and uses up friends' gifts, so it is to be called
// once for each play. Calling it just to look at a setup would cost the player those gifts.
rules::PlaySetup Level::makeSetup() {
    const LevelId id = request_.id;
    const LevelData& level = services_.levels.levelData(id);
    const LevelServices::Record& save = services_.record;
    // The tester is to find how hard a level is, so losses must not make it easier.
    const int losses = services_.tester.aiEnabled() ? 0 : save.levelCounters.lossesWithoutWin(id);

    rules::PlaySetup setup{
        .levelId = id,
        .levelData = level,
        .layout = services_.levels.layout(id),
        .seed = static_cast<std::uint32_t>(1 + services_.random.below(rules::PlaySetup::MAX_DRAWN_SEED)),
        .record = {save.scores.score(id), losses, save.levelCounters.wins(id)},
        .help = takeFriendsHelp(save.friendsHelp, id, level),
        .bonus = bonusSizes(save.config.values()),
        .slideDirection = slideDirection_,
        .timestamp = services_.wallClock.now()};
    for (const ProductId booster : request_.boosters) {
        setup.startBoosters.push_back(rules::boosterOf(booster));
    }
    return setup;
}

// False means that no story runs and the caller has to create the scene itself.
bool Level::showIntro() {
    // A request that skips the story and a level without one both end up as 0; ids from 1 up are
    // shown.
    const int id = request_.cutscene ? 0 : services_.levels.levelData(request_.id).cutscene.value_or(0);
    if (id <= 0) {
        return false;
    }
    Node* story = services_.host.showCutScene(id, false);
    if (story == nullptr) {
        services_.log.warning("WARNING! CutScene class not finded!");
        return false;
    }
    story_ = *story;
    // The scene is built under a pause that lasts until `CutSceneExit`, when the banner comes too.
    story->once<CutSceneHide>(showing_, [this] {
        services_.host.applicationPause();
        createScene();
    });
    story->once<CutSceneExit>(showing_, [this] {
        services_.host.applicationResume();
        banner_.showBanner(BANNER_DELAY);
    });
    return true;
}

// True means that `gameOver` follows when the story exits; on false the caller has to call it.
bool Level::showOutro(const rules::WinResult& result) {
    const int id = services_.levels.levelData(request_.id).cutsceneEnd.value_or(0);
    if (id <= 0) {
        return false;
    }
    banner_.hideBanner();
    Node* story = services_.host.showCutScene(id, true);
    if (story == nullptr) {
        services_.log.warning("WARNING! CutScene outro class not finded!");
        return false;
    }
    story_ = *story;
    // The level is out of sight while the story covers it and is back when the story hides. Both
    // moments pause the application, and the exit resumes it.
    const auto pauseAndShow = [this](bool visible) {
        setVisible(visible);
        services_.host.applicationPause();
    };
    story->once<CutSceneShow>(showing_, [pauseAndShow] { pauseAndShow(false); });
    story->once<CutSceneHide>(showing_, [pauseAndShow] { pauseAndShow(true); });
    // Captures a copy of the result, because the caller's own is gone by the time the story ends.
    story->once<CutSceneExit>(showing_, [this, result] {
        services_.host.applicationResume();
        gameOver(LevelGameOver{result});
    });
    return true;
}

void Level::createScene() {
    scene_ = add<PlayScene>(services_, makeSetup());
    scene_->won.connect(showing_, [this](const rules::WinResult& result) { winFinish(result); });
    // A loss leaves the scene in place so that `continuePlay` can take it up again; this may
    // therefore run more than once in a play.
    scene_->lost.connect(showing_, [this](const rules::LossResult& result) {
        saveStats();
        gameOver(LevelGameOver{result});
    });
    setVisible(true);
    updateUI();
}

void Level::updateUI() {
    if (scene_) {
        // Converts the banner's height to the scene's units: a height of 100 at a total scale of
        // 0.5 takes 200 units from the scene.
        scene_->fit(banner_.height() / services_.kit.viewport.totalScale);
    }
}

void Level::continuePlay(ProductId booster) {
    // If the scene does not accept the continue, the field and the banner stay as they are.
    if (scene_ && scene_->continueAfterLoss(rules::boosterOf(booster))) {
        scene_->setFieldVisible(true);
        banner_.showBanner();
        updateUI();
    }
}

void Level::winFinish(const rules::WinResult& result) {
    Scores& scores = services_.record.scores;
    // A merge with the database may have raised the best score since the play began.
    rules::WinResult won = result;
    // Has to be read before `setScore` replaces it. With a best of 1200 and a win of 1500, 1500 is
    // stored and the result carries 1200 as the old score; a win that only equals the best stores
    // nothing.
    won.scoreOld = scores.score(won.levelId);
    if (won.score > won.scoreOld) {
        scores.setScore(won.levelId, toInt(won.score));
    }
    saveStats();
    if (!showOutro(won)) {
        gameOver(LevelGameOver{won});
    }
}

void Level::gameOver(const LevelGameOver& event) {
    if (services_.tester.debugReports()) {
        debugStats(event);
    }
    banner_.hideBanner();
    // Comes last, because a listener may hide or continue the level from inside the dispatch.
    dispatch(event);
}

void Level::debugStats(const LevelGameOver& event) {
    LevelTester& tester = services_.tester;
    Log& log = services_.log;
    const RunReport report(event, services_.levels.levelData(request_.id).score);
    log.info("{}", report.text());
    if (!tester.aiEnabled()) {
        return;
    }
    // Iterations count from 0, so the first run is logged as 1.
    log.info("[AI] iteration {} finished", tester.iteration() + 1);
    // True ends the series of runs; until then the audio stays off.
    if (tester.finishRun(report.row(tester.iteration()))) {
        log.info("[AI] level testing completed");
        log.info("[AI] testing stats added to clipboard with result = {}", !tester.copied.empty());
        switchAudio(true);
        SoundManager& sounds = services_.kit.sounds;
        sounds.musicPlay(assets::MUSIC_MAIN);
        sounds.soundPlay(assets::SOUND_SHUFFLE);
        sounds.soundPlay(assets::SOUND_LEVEL_WIN);
    }
}

void Level::switchAudio(bool on) {
    dispatch(OptionsDialogMusicChangeState{on});
    dispatch(OptionsDialogSoundChangeState{on});
}

} // namespace lumora
