/*
 * Decides whether a play is won or lost and records the result in the play state and in one
 * closing event. An early goal does not win at once: it starts the finale, which uses up the
 * limit, and the turn that ends after it comes to limitReached(). Statistics are filled in before
 * win() or lose(), because the event carries them.
 */
#include "level/rules/turn/referee.hpp"

#include "level/rules/effects/special_chain.hpp"
#include "level/rules/hazards/bombs.hpp"
#include "level/rules/points.hpp"
#include "level/rules/turn/finale.hpp"
#include "level/rules/turn/player_control.hpp"
#include "level/rules/turn/scorekeeper.hpp"
#include "level/rules/turn/undo_history.hpp"
#include "level/rules/turn/win_check.hpp"

namespace lumora::rules {

void Referee::limitReached() {
    // After an early goal these figures were already taken, before the finale added its points,
    // and must not be overwritten.
    if (!play_.turn.goalMetEarly) {
        play_.stats.movesLeft = 0;
        play_.stats.scoreBeforeBoosters = play_.score;
    }
    PlayerControl(play_).stopClock();
    // A met goal is worth at least one star, so a lower score is lifted just past the first
    // threshold. This has to come before checkWin() looks at the play.
    if (const double firstStar = play_.params.score[0]; play_.goal.met() && play_.score < firstStar) {
        Scorekeeper(play_).setScore(firstStar + points::FIRST_STAR_MARGIN);
    }

    const WinCheck check = checkWin(play_);
    play_.stats.progress = check.progress;
    if (!check.success) {
        // goBack() drops the newest entry and restores the one before it. Saving the lost board
        // gives it that entry to drop, so an undo returns to the start of the last turn.
        UndoHistory(play_).save();
        const LossReason limitReason = play_.limit.timed() ? LossReason::TimesEnd : LossReason::MovesEnd;
        // More moves would be no use to a player whose black bomb goes off before the first of them.
        lose(Bombs(play_).blackBombAtExit() ? LossReason::BlackBombExploded : limitReason);
    } else if (SpecialChain(play_).fireAll()) {
        stopSpecialDrops();
    } else {
        win();
    }
}

void Referee::goalMetEarly() {
    play_.turn.goalMetEarly = true;
    stopSpecialDrops();
    PlayerControl(play_).stopClock();
    play_.stats.scoreBeforeBoosters = play_.score;
    play_.stats.movesRemained = Finale(play_).start();
}

void Referee::explosionEnded() {
    play_.stats.movesLeft = play_.limit.movesLeft();
    // An explosion does not lose a play whose goal is already reached.
    if (const WinCheck check = checkWin(play_); check.success) {
        play_.stats.progress = check.progress;
        win();
    } else {
        lose(play_.pending.explosionReason);
    }
}

void Referee::noMovesLeft() {
    PlayerControl(play_).stopClock();
    lose(LossReason::PossibleMovesEnd);
}

void Referee::stopSpecialDrops() {
    DropRatios& drops = play_.params.drops;
    drops.times = drops.tags = drops.bombs = drops.blackBombs = 0;
    play_.params.bombsEnabled = false;
}

void Referee::win() {
    play_.outcome = Outcome::Won;
    events_.add(event::LevelWon{
        {.levelId = play_.levelId, .score = play_.score, .scoreOld = play_.bestScore, .stats = play_.stats}});
}

void Referee::lose(LossReason reason) {
    const WinCheck check = checkWin(play_);
    play_.stats.progress = check.progress;
    play_.outcome = Outcome::Lost;
    play_.lossReason = reason;
    events_.add(
        event::LevelLost{{play_.levelId, play_.score, reason, check.taskType, check.taskDelta, play_.stats}});
}

} // namespace lumora::rules
