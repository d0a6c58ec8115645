/*
 * Passes each command, tick and question on to a short-lived rule object or function that works on
 * the one `state_`. The player's commands are checked against the turn here, before a rule sees
 * them; the questions are answered at any time. `start` resolves the first board, and from then on
 * `tick` carries the play forward.
 */
#include "level/rules/play.hpp"

#include "level/rules/moves/move_search.hpp"
#include "level/rules/moves/swap_rules.hpp"
#include "level/rules/moves/swapper.hpp"
#include "level/rules/setup/level_setup.hpp"
#include "level/rules/turn/boosters.hpp"
#include "level/rules/turn/frame_driver.hpp"
#include "level/rules/turn/player_control.hpp"
#include "level/rules/turn/turn_controller.hpp"
#include "level/rules/turn/undo_history.hpp"
#include "level/rules/turn/win_check.hpp"

namespace lumora::rules {

Play::Play(const PlaySetup& setup) : state_(setUpLevel(setup)) {}

void Play::start(double now) {
    state_.now = now;
    TurnController(state_).resolve();
}

void Play::tick(double now, double step) {
    FrameDriver(state_, now, step).run();
}

bool Play::runUntilRest() {
    // An hour of play, where the longest finale takes a few minutes.
    constexpr int MOST_FRAMES = 60 * 60 * 60;
    // Rest is checked before each tick, so a play already at rest does not advance. The limit is
    // 216,000 frames of 1000/60 ms, or 3,600 seconds.
    for (int frame = 0; frame < MOST_FRAMES; ++frame) {
        if (isPlayersTurn() || outcome() != Outcome::Open) {
            return true;
        }
        tick(now() + FRAME, FRAME);
    }
    return false;
}

bool Play::swap(Swap swap) {
    return isPlayersTurn() && Swapper(state_).swap(swap);
}

void Play::tap(Cell cell) {
    if (isPlayersTurn()) {
        Swapper(state_).tap(cell);
    }
}

bool Play::useBooster(Booster booster, std::optional<Cell> target) {
    return isPlayersTurn() && Boosters(state_).use(booster, target);
}

bool Play::continueAfterLoss(Booster booster) {
    // Asks for a loss instead of the player's turn, since the play is already over here.
    return outcome() == Outcome::Lost && Boosters(state_).continueAfterLoss(booster);
}

double Play::progress() const {
    return checkWin(state_).progress;
}

MoveData Play::moveData() const {
    return Boosters::moveData(state_);
}

bool Play::isValidTarget(Booster booster, Cell cell) const {
    return Boosters::isValidTarget(board(), booster, cell);
}

bool Play::canSwap(Swap swap) const {
    // Without `rules::` the name would mean this member, which hides the free function.
    return rules::canSwap(board(), swap);
}

bool Play::isMove(Swap swap) const {
    return rules::isMove(board(), swap);
}

std::vector<Swap> Play::legalSwaps() const {
    return findAllMoves(board());
}

void Play::reseed(std::uint32_t seed) {
    // Only the generator changes; gems already on the board stay as they are.
    state_.random = usableGenerator(seed);
}

void Play::undoAtOnce() {
    if (isPlayersTurn()) {
        // The restored board is resolved like the first one, so touch is taken away before going
        // back.
        PlayerControl(state_).takeAway();
        UndoHistory(state_).goBack();
        TurnController(state_).resolve();
    }
}

} // namespace lumora::rules
