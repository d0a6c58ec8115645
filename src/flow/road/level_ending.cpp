/*
 * Takes a finished play through its rewards, reports and result dialog. A win is settled at once,
 * by way of the daily tasks on a main level. A loss takes two steps: `LevelGameOver` opens the
 * offer to continue, and the rest waits for `LossWithBuyDialogHide`. Main and bonus levels part
 * ways on both paths, because bonus levels have no part in lives or daily tasks.
 */
#include "flow/road/level_ending.hpp"

#include "core/ports/analytics.hpp"
#include "core/record/boosters.hpp"
#include "core/record/cave.hpp"
#include "core/record/lives.hpp"
#include "core/sync/database_sync.hpp"
#include "dialogs/dialog_set.hpp"
#include "flow/road/level_road.hpp"
#include "flow/road/result_report.hpp"
#include "flow/shell/ad_flow.hpp"
#include "flow/shell/screen_switcher.hpp"
#include "flow/tasks/day_tasks_flow.hpp"
#include "level/view/level.hpp"
#include "levels/levels_manager.hpp"
#include "resources/catalogue/sound_names.hpp"
#include "resources/sound/sound_manager.hpp"
#include "services/store/store_catalogue.hpp"
#include "ui/map/cave_int.hpp"

namespace lumora {
namespace {

/// A bonus level that earns fewer counts as lost.
constexpr int STARS_FOR_PRIZE = 3;

} // namespace

LevelEnding::LevelEnding(Node& root, const Services& services) : services_(services) {
    root.on<LevelGameOver>([this](const LevelGameOver& end) { processedEndGame(end); });
    root.on<LossWithBuyDialogHide>(
        [this](const LossWithBuyDialogHide& refusal) { processedAfterLossGame(refusal.result); });
}

void LevelEnding::processedEndGame(const LevelGameOver& end) {
    services_.record.sync.syncUser();

    // A null `loss()` means a win, which is why `win()` can be dereferenced below.
    if (const rules::LossResult* loss = end.loss()) {
        // The board runs on while the curtain closes over a level that was given up.
        if (services_.switcher.gameLocation() == GameLocation::Level) {
            services_.sounds.musicStop();
            // The field stays up under this dialog, since the player may still continue;
            // `clearBoard()` waits for the refusal.
            services_.dialogs.lossWithBuy.show(*loss);
        }
        return;
    }

    const rules::WinResult& win = *end.win();
    if (isBonusLevel(win.levelId)) {
        showBonusWin(win);
    } else {
        // Makes up for the life that `LevelRoad::startDialogPlay()` took. Bonus levels took none
        // and get none.
        services_.record.lives.give(1);
        // The result is captured by value because the callback may run after this event has gone.
        services_.dayTasks.processedDayTasks(win.stats, true, [this, win] { showMainWin(win); });
    }
}

void LevelEnding::showMainWin(const rules::WinResult& win) {
    WinDialog& dialog = services_.dialogs.win;
    clearBoard(false);
    dialog.show(win);
    services_.ads.showFullscreenAd(AdLocation::Interlevel, dialog.animationDelay());
    services_.report.reportWin(win);
    // A first win has an old score below 1. A replay with, say, 1200 leaves the cave's state
    // alone.
    if (win.scoreOld < 1) {
        CaveInt::updateState(win.levelId, services_.levels, services_.record.cave);
    }
}

void LevelEnding::showBonusWin(const rules::WinResult& win) {
    EndBonusLevel& dialog = services_.dialogs.endBonusLevel;
    clearBoard(false);
    dialog.show(win);
    services_.ads.showFullscreenAd(AdLocation::Interlevel, dialog.animationDelay());
    // The same dialog has opened either way; the stars decide what is paid and reported. Three
    // stars earn the prize, two are reported as a loss.
    if (services_.levels.levelData(win.levelId).stars(win.score) >= STARS_FOR_PRIZE) {
        payPrize(win);
    } else {
        services_.report.reportLoss(win.levelId, win.score);
    }
}

void LevelEnding::payPrize(const rules::WinResult& win) {
    const ProductAmount prize = services_.record.cave.claimBonusPrize(win.levelId);
    services_.record.boosters.add(prize.id, prize.qty);
    services_.report.reportWin(win);

    // The prize is already paid here, so a product absent from the catalogue costs the event its
    // title and nothing else.
    const std::string title = services_.catalogue.getProductForLocalID(prize.id).value_or(Product()).title;
    services_.analytics.event(
        "GET_BOOSTER_BONUS",
        {win.levelId.value(), prize.id.value(), prize.qty, services_.analytics.daysFromInstall()}, {title});
}

void LevelEnding::processedAfterLossGame(const rules::LossResult& loss) {
    if (isBonusLevel(loss.levelId)) {
        lossDialogShow(loss);
    } else {
        services_.dayTasks.processedDayTasks(loss.stats, false, [this, loss] { lossDialogShow(loss); });
    }
    // For a main level this does not wait for the callback above, so the report does not depend on
    // the dialog having opened.
    services_.report.reportLoss(loss.levelId, loss.score);
}

void LevelEnding::lossDialogShow(const rules::LossResult& loss) {
    // Generic because the two dialogs are separate types. Capturing by reference is enough, as it
    // is called before this function returns.
    const auto present = [&](auto& dialog) {
        dialog.show(loss);
        services_.ads.showFullscreenAd(AdLocation::GameOver, dialog.animationDelay());
    };
    clearBoard(true);
    if (isBonusLevel(loss.levelId)) {
        present(services_.dialogs.endBonusLevel);
    } else {
        services_.sounds.soundPlay(assets::SOUND_LEVEL_LOSS);
        present(services_.dialogs.loss);
    }
}

void LevelEnding::clearBoard(bool fastFade) {
    // Once the road knows that the play is over, "back" leads straight to the map instead of
    // asking whether to break off.
    services_.road.setGameOver();
    services_.level.hideField();
    services_.sounds.musicStop(true, fastFade);
}

} // namespace lumora
