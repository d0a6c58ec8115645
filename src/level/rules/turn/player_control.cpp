/*
 * Switches touch and the clock, and announces each change by an event. The clock methods do
 * nothing in a level without a time limit, so callers need not ask.
 */
#include "level/rules/turn/player_control.hpp"

namespace lumora::rules {

void PlayerControl::enableTouch() {
    Turn& turn = play_.turn;
    turn.touchEnabled = true;
    turn.comboCounter = 0;
    turn.slideSteps = 0;
    events_.add(event::TouchChanged{true});
}

void PlayerControl::takeAway() {
    play_.turn.touchEnabled = false;
    play_.turn.selected.reset();
    events_.add(event::HintStopped{});
    events_.add(event::TouchChanged{false});
}

void PlayerControl::armHint() {
    // takeAway() stops the hint but leaves turn.hint as it is, so a swap that is returned can arm
    // the same one again.
    if (play_.turn.hint) {
        events_.add(event::HintArmed{*play_.turn.hint});
    }
}

void PlayerControl::startClock() {
    if (play_.limit.timed()) {
        play_.limit.clockRuns = true;
        events_.add(event::ClockSound{true});
    }
}

void PlayerControl::stopClock() {
    if (play_.limit.timed()) {
        play_.limit.clockRuns = false;
        events_.add(event::ClockSound{false});
    }
}

} // namespace lumora::rules
