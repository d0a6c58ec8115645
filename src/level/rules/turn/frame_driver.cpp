/*
 * Moves the timeline of a play on by one frame and hands control back to the turn when something
 * on it has ended. The steps of run() read the shared timeline, the running chain and the pending
 * deadlines; what is over is cleared first, and then TurnController is called to go on. That call
 * may go as far as the next turn and put new work on the same timeline, so clearing after it would
 * wipe out work just queued.
 */
#include "level/rules/turn/frame_driver.hpp"

#include "level/rules/effects/special_chain.hpp"
#include "level/rules/hazards/boss.hpp"
#include "level/rules/hazards/guard_attack.hpp"
#include "level/rules/hazards/scroller.hpp"
#include "level/rules/moves/shuffler.hpp"
#include "level/rules/turn/finale.hpp"
#include "level/rules/turn/player_control.hpp"
#include "level/rules/turn/referee.hpp"
#include "level/rules/turn/undo_history.hpp"

namespace lumora::rules {

// A step of zero or less counts as 1, so the clock of a time level and the start of new spans
// still have a positive step to work with.
FrameDriver::FrameDriver(PlayState& play, double now, double step)
    : Rule(play), step_(step > 0 ? step : 1), turns_(play), timeline_(play.timeline) {
    play.now = now;
}

void FrameDriver::run() {
    runClock();
    runShuffle();
    runFallsAndSlides();
    runFades();
    runPlatforms();
    runWater();
    runScroll();
    runSwap();
    if (play_.chain.then != HandOff::None) {
        turns_.goOn(SpecialChain(play_).advance());
    }
    runConversions();
    if (play_.pending.shuffleRetry) {
        Shuffler(play_).retry();
    }
    runDeadlines();
}

void FrameDriver::runClock() {
    Limit& limit = play_.limit;
    if (!limit.clockRuns) {
        return;
    }
    limit.spend(0, toInt(step_));
    // A cascade is never cut short: its own end finds the limit reached.
    if (limit.reached() && play_.turn.touchEnabled) {
        // settle() comes to endTurn() once nothing falls or slides, and that hands the reached
        // limit to the referee. Touch goes off first, which keeps the next frames out of this
        // branch if gems do have to fall.
        PlayerControl(play_).takeAway();
        turns_.settle();
    }
}

void FrameDriver::runShuffle() {
    // arrive() is false for an empty list, so a shuffle that moves no gem needs the test of its
    // own, or it would never end.
    if (timeline_.shuffleRuns && (timeline_.shuffles.empty() || arrive(timeline_.shuffles))) {
        timeline_.shuffleRuns = false;
        turns_.resolve();
    }
}

void FrameDriver::runFallsAndSlides() {
    // Landings are reported before arrive(), which may empty the list and take the unreported ones
    // with it.
    reportLandings(timeline_.slides);
    if (arrive(timeline_.slides)) {
        turns_.slideOrResolve();
    }
    reportLandings(timeline_.falls);
    if (arrive(timeline_.falls, Timeline::FALL_END)) {
        turns_.slideOrResolve();
    }
}

void FrameDriver::runFades() {
    bool allFaded = true;
    for (Removal& removal : timeline_.removals) {
        // reaches() stands on the left of && so that it runs for each removal and begins its span,
        // even after one that has not faded yet.
        allFaded = reaches(removal.span) && allFaded;
    }
    if (allFaded) {
        timeline_.removals.clear();
    }

    for (Wobble& wobble : timeline_.wobbles) {
        // Called for its effect alone: it begins the span, and the result is not needed.
        reaches(wobble.span);
    }
    std::erase_if(timeline_.wobbles,
                  [this](const Wobble& wobble) { return wobble.span.complete(play_.now); });
}

void FrameDriver::runPlatforms() {
    if (timeline_.platformStep && reaches(timeline_.platformStep->span)) {
        timeline_.platformStep.reset();
        events_.add(event::PlatformsStopped{});
        turns_.resolve();
    }
}

void FrameDriver::runWater() {
    for (WaterSpawn& spawn : timeline_.waterSpawns) {
        if (reaches(spawn.span)) {
            events_.add(event::WaterDrawn{spawn.cell});
        }
    }
    std::erase_if(timeline_.waterSpawns,
                  [this](const WaterSpawn& spawn) { return spawn.span.complete(play_.now); });
}

void FrameDriver::runScroll() {
    constexpr double SCROLL_END = 1.1;
    if (!timeline_.scroll) {
        return;
    }
    // Begun at this instant, so that reaches() finds the span already begun and does not date it
    // one step later.
    timeline_.scroll->span.begin(play_.now);
    bool over = reaches(timeline_.scroll->span, SCROLL_END);
    for (Span& fade : timeline_.scroll->rowFades) {
        over = reaches(fade) && over;
    }
    if (over) {
        timeline_.scroll.reset();
        events_.add(event::ScrollEnded{Scroller::nextGuardRow(board_).has_value()});
        turns_.resolve();
    }
}

void FrameDriver::runSwap() {
    if (arrive(timeline_.swaps)) {
        turns_.goOn(std::exchange(play_.pending.afterSwap, HandOff::None));
    }
}

void FrameDriver::runConversions() {
    if (play_.pending.guardAttack && GuardAttack(play_).advance()) {
        turns_.resolve();
    }
    // fireAll() is asked only once the finale is paid out. If it sets specials off, their chain
    // brings the turn back later; settle() is for a board that has none.
    if (play_.pending.finale && Finale(play_).advance() && !SpecialChain(play_).fireAll()) {
        turns_.settle();
    }
}

void FrameDriver::runDeadlines() {
    Pending& pending = play_.pending;
    if (isDue(pending.gongTime) && !SpecialChain(play_).fireAll()) {
        turns_.resolve();
    }
    // An undo has two stages. At the restore time the board is put back, and isDue() clears that
    // deadline; in a later frame, when the undo's own span is complete, the clock and the turn go
    // on. goBack() keeps timeline.undo for this second stage.
    if (isDue(pending.undoRestoreTime)) {
        UndoHistory(play_).goBack();
    } else if (!pending.undoRestoreTime && timeline_.undo && timeline_.undo->complete(play_.now)) {
        timeline_.undo.reset();
        play_.limit.clockRuns = play_.limit.timed();
        turns_.resolve();
    }
    if (timeline_.bossFade && timeline_.bossFade->complete(play_.now)) {
        timeline_.bossFade.reset();
        Boss(play_).leave();
    }
    if (isDue(pending.explosionEndTime)) {
        Referee(play_).explosionEnded();
    }
}

bool FrameDriver::reaches(Span& span, double end) const {
    // A new span is dated one step ahead: first seen at 1000 with a step of 16, it starts at 1016,
    // so the next frame does not find it partly over.
    span.begin(play_.now + step_);
    return span.progress(play_.now) >= end;
}

bool FrameDriver::arrive(std::vector<Motion>& motions, double end) const {
    // An empty list has not arrived; otherwise each idle frame would resolve the board again.
    bool arrived = !motions.empty();
    for (Motion& motion : motions) {
        arrived = reaches(motion.span, end) && arrived;
    }
    if (arrived) {
        motions.clear();
    }
    return arrived;
}

void FrameDriver::reportLandings(std::vector<Motion>& motions) {
    bool anyLanded = false;
    for (Motion& motion : motions) {
        // The landed flag keeps a motion from being reported twice while it waits in the list for
        // the others. Gems that land in one frame share one event.
        if (!motion.landed && motion.span.complete(play_.now)) {
            motion.landed = anyLanded = true;
        }
    }
    if (anyLanded) {
        events_.add(event::GemsLanded{});
    }
}

bool FrameDriver::isDue(std::optional<double>& deadline) const {
    const bool due = deadline && play_.now >= *deadline;
    if (due) {
        deadline.reset();
    }
    return due;
}

} // namespace lumora::rules
