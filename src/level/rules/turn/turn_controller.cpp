/*
 * Drives the board from one rest to the next. resolve() and settle() call each other until
 * something has to be shown; then they return, and a later frame comes back in through one of the
 * public methods. When nothing falls or slides, endTurn() chooses between the end of the play, a
 * move of the board and the player's turn. What must outlast the wait, such as the hand-off of a
 * chain, is kept in the shared play state.
 */
#include "level/rules/turn/turn_controller.hpp"

#include "level/rules/hazards/bombs.hpp"
#include "level/rules/hazards/guard_attack.hpp"
#include "level/rules/hazards/lava.hpp"
#include "level/rules/hazards/platforms.hpp"
#include "level/rules/hazards/scroller.hpp"
#include "level/rules/moves/color_source.hpp"
#include "level/rules/moves/gravity.hpp"
#include "level/rules/moves/matcher.hpp"
#include "level/rules/moves/move_search.hpp"
#include "level/rules/moves/shuffler.hpp"
#include "level/rules/moves/swapper.hpp"
#include "level/rules/turn/player_control.hpp"
#include "level/rules/turn/referee.hpp"
#include "level/rules/turn/scorekeeper.hpp"
#include "level/rules/turn/start_boosters.hpp"
#include "level/rules/turn/undo_history.hpp"
#include "level/rules/turn/win_check.hpp"

namespace lumora::rules {

void TurnController::resolve() {
    Matcher(play_).resolve();
    if (play_.chain.queue.empty()) {
        settle();
    } else {
        // The matches have set off specials. FrameDriver runs their chain, and this hand-off
        // brings it back here to look for new matches.
        play_.chain.then = HandOff::Resolve;
    }
}

void TurnController::settle() {
    play_.turn.lastSwap.reset();
    play_.chain.pair = {};
    Gravity gravity(play_);
    gravity.compact();
    play_.colors.firstLaunch = false;

    if (rescueFirstBoard()) {
        // This comes back into settle(), but just once, as rescueFirstBoard() has cleared
        // firstStart by then.
        resolve();
    } else if (!play_.timeline.falls.empty()) {
        events_.add(event::FallStarted{});
    } else if (!gravity.slide()) {
        endTurn();
    }
}

void TurnController::slideOrResolve() {
    if (!Gravity(play_).slide()) {
        resolve();
    }
}

void TurnController::goOn(HandOff handOff) {
    switch (handOff) {
    case HandOff::None: return;
    case HandOff::Resolve: return resolve();
    case HandOff::Settle: return settle();
    case HandOff::FireRepainter: return Swapper(play_).fireRepainter();
    case HandOff::ReturnTouch:
        PlayerControl(play_).enableTouch();
        PlayerControl(play_).armHint();
        return events_.add(event::SwapReturned{});
    }
}

bool TurnController::rescueFirstBoard() {
    // The flag is taken before the search, so the search for a move is made at the first settling
    // alone.
    if (!std::exchange(play_.turn.firstStart, false) || findMove(board_)) {
        return false;
    }
    if (!Shuffler(play_).shuffleUnseen()) {
        events_.warn("Level MOVES NOT FOUND, LEVEL LOSS!");
        // The turn goes on with the board as it is; startTurn() will find no move either, and
        // shuffles or ends the play.
        return false;
    }
    return true;
}

void TurnController::endTurn() {
    Turn& turn = play_.turn;
    // Praise reads the counters that the next line clears, so it has to come first.
    Scorekeeper(play_).praise();
    turn.scoreComment = turn.deletedGemsCounter = 0;
    if (!std::exchange(turn.settledOnce, true)) {
        events_.add(event::FirstSettle{});
    }
    // A special made by a match after which nothing fell would otherwise be deaf to the player's next move.
    board_.clearDontDeleteMarks();
    StartBoosters(play_).place();

    // The limit is tested before the goal. After a finale both are reached, and the other order
    // would start a second finale instead of ending the play.
    if (play_.limit.reached()) {
        return Referee(play_).limitReached();
    }
    if (inMode(GameMode::Score) && checkWin(play_).success) {
        play_.params.drops.times = 0;
    }
    play_.stats.progress = play_.goal.progress();
    play_.stats.movesLeft = play_.limit.movesLeft();
    if (play_.goal.met()) {
        Referee(play_).goalMetEarly();
    } else if (!startBoardMove()) {
        startTurn();
    }
}

bool TurnController::startBoardMove() {
    if (Platforms(play_).step()) {
        return true;
    }
    if (play_.hazards.guardAttackFlag) {
        GuardAttack(play_).start();
        return true;
    }
    return Scroller(play_).scroll();
}

void TurnController::startTurn() {
    // Lava moves before the search for a hint, so that the hint is found on the board the player
    // will see.
    if (inMode(GameMode::Lava)) {
        Lava(play_).step();
    }
    PlayerControl control(play_);
    control.enableTouch();
    play_.turn.hint = findMove(board_);
    if (!play_.turn.hint) {
        control.takeAway();
        return shuffleOrLose();
    }

    // Saved before the bombs count down: after an undo the turn starts anew and counts them down
    // again, which would otherwise take two off.
    UndoHistory(play_).save();
    const std::optional<LossReason> explosion = Bombs(play_).countDown();
    // In a trial turn an explosion does not end the play; the turn is handed over and marked as
    // fatal.
    if (explosion && !play_.turn.trial) {
        control.stopClock();
        control.takeAway();
        Bombs(play_).explode(*explosion);
    } else {
        handOver(explosion.has_value());
    }
}

void TurnController::handOver(bool fatal) {
    PlayerControl control(play_);
    control.startClock();
    if (play_.supply.fallingBornCount > 0) {
        --play_.supply.fallingBornDelay;
    }
    applyFriendsHelp();
    control.armHint();
    ColorSource(play_).follow(play_.stats.progress);
    events_.add(event::TurnStarted{std::exchange(play_.turn.effectiveMove, false), fatal});
}

void TurnController::applyFriendsHelp() {
    // The help is taken out of the play state, so it is given in the first turn handed over and
    // not again.
    const FriendsHelp help = std::exchange(play_.help, {});
    if (help.moves > 0) {
        Scorekeeper(play_).extendLimit(help.moves, 0);
    }
    if (help.bossLifeFactor < 1) {
        // The help is the part of the boss's life that is taken off: a factor of 0.8 on a life of
        // 50 gives 10.
        play_.goal.bossHelp = play_.goal.bossLifeMax * (1 - help.bossLifeFactor);
        events_.add(event::BossHit{});
        events_.add(event::GoalChanged{});
    }
    if (help.moves > 0 || help.bossLifeFactor < 1) {
        events_.add(event::Comment{0});
    }
}

void TurnController::shuffleOrLose() {
    play_.hazards.holdBack();
    using Result = Shuffler::Result;
    // Without shuffles left the play is lost at once. NotYet leaves a request that FrameDriver
    // retries in its next frame.
    switch (play_.turn.shuffleCounter > 0 ? Shuffler(play_).shuffle() : Result::Hopeless) {
    case Result::Playable: events_.add(event::Shuffled{}); break;
    case Result::NotYet: play_.pending.shuffleRetry = true; break;
    case Result::Hopeless: Referee(play_).noMovesLeft(); break;
    }
}

} // namespace lumora::rules
