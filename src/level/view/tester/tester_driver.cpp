/*
 * Carries out on the play what the search decides, one action for each call of aiUpdate. The
 * search works through two callbacks, one that asks whether a swap is possible and one that
 * measures the board; they capture `this`, so the driver must stay where it was built.
 */
#include "level/view/tester/tester_driver.hpp"

#include "level/view/tester/progress_reader.hpp"
#include "platform/log.hpp"

namespace lumora {
namespace {

constexpr double PLATFORM_STEP = 250;

rules::Swap swapOf(const AIMove& move) {
    return {{move.startX, move.startY}, {move.endX, move.endY}};
}

} // namespace

TesterDriver::TesterDriver(rules::Play& play, LevelData level, bool fast, Log& log)
    : play_(play),
      level_(std::move(level)),
      fast_(fast),
      log_(log),
      search_(
          rules::FIELD_SIZE_W, rules::FIELD_SIZE_H,
          [this](const AIMove& move) { return checkSwapGems(move); },
          [this](bool isStart) { return calculateDetailedProgress(play_, level_, isStart); }) {}

void TesterDriver::aiUpdate(bool effective, bool fatal) {
    // A scrolling field has no undo, so no trial on it could be taken back.
    const AIAction action =
        level_.gameMode == GameMode::Guards ? AIAction{AIAction::ERROR} : search_.process(effective, fatal);
    setPace(action.type == AIAction::MAKE_MOVE_FAST);
    // The pace and the trial mark are set before the play is touched, and anew on every call, so a
    // real move after a trial does not inherit either. A step back still belongs to the trial.
    play_.setTrial(action.type == AIAction::MAKE_MOVE_FAST || action.type == AIAction::STEP_BACK);

    if (action.move) {
        play_.swap(swapOf(*action.move));
    } else if (action.type == AIAction::STEP_BACK) {
        play_.undoAtOnce();
    } else {
        log_.info("Level aiUpdate - action type = AIAction.{}, stop process...",
                  action.type == AIAction::BREAK ? "BREAK" : "ERROR");
    }
}

bool TesterDriver::checkSwapGems(const AIMove& move) const {
    return fast_ ? play_.isMove(swapOf(move)) : play_.canSwap(swapOf(move));
}

void TesterDriver::setPace(bool trial) {
    rules::Timings timings = fast_ || trial ? rules::Timings::fast() : rules::Timings();
    if (!fast_) {
        // Holds for trials too, whose other timings are the fast ones.
        timings.platformStep = PLATFORM_STEP;
    }
    play_.setTimings(timings);
}

} // namespace lumora
