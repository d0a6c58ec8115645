/*
 * Runs the search as a state machine: each `process` call returns one action, and `mode_`
 * remembers what the next call has to judge. Two swaps that both work give trial, step back,
 * trial, step back, real move; then the search starts anew.
 */
#include "levels/tester/ai.hpp"

#include <algorithm>

namespace lumora {
namespace {

/// A move that loses the level is still better than one that is no move.
constexpr double FATAL_PENALTY = 99999;
// Far below a fatal move: a gain of 50 less the penalty is -99949, which still wins.
constexpr double INEFFECTIVE_WEIGHT = -999999;

} // namespace

AI::AI(int fieldWidth, int fieldHeight, CheckSwap checkSwap, ReadStats readStats)
    : fieldWidth_(fieldWidth),
      fieldHeight_(fieldHeight),
      checkSwap_(std::move(checkSwap)),
      readStats_(std::move(readStats)) {}

AIAction AI::process(bool effectiveMove, bool fatalMove) {
    const bool usable = fieldWidth_ > 0 && fieldHeight_ > 0 && checkSwap_ && readStats_;
    return lastAction_.emplace(usable ? step(effectiveMove, fatalMove) : AIAction{AIAction::ERROR});
}

AIAction AI::step(bool effectiveMove, bool fatalMove) {
    switch (mode_) {
    case Mode::Start: return startSearch();
    case Mode::Tried: return scoreTrial(effectiveMove, fatalMove);
    case Mode::TakenBack: return nextMove();
    case Mode::Stopped: break;
    }
    return {AIAction::BREAK};
}

AIAction AI::startSearch() {
    moves_.clear();
    tried_ = 0;
    for (int y = 0; y < fieldHeight_; ++y) {
        for (int x = 0; x < fieldWidth_; ++x) {
            // Right and lower neighbours are enough to meet each pair once. At the edges a swap
            // reaches one cell past the field, and `checkSwap_` is asked about that as well.
            for (const AIMove& move : {AIMove{x, y, x + 1, y}, AIMove{x, y, x, y + 1}}) {
                if (checkSwap_(move)) {
                    moves_.push_back(move);
                }
            }
        }
    }
    if (moves_.empty()) {
        mode_ = Mode::Stopped;
        return {AIAction::ERROR};
    }
    baseline_ = readStats_(true);
    return nextMove();
}

AIAction AI::scoreTrial(bool effectiveMove, bool fatalMove) {
    AIMove& move = moves_[tried_++];
    // Such a swap gets no step back; the next action follows at once.
    if (!effectiveMove) {
        move.weight = INEFFECTIVE_WEIGHT;
        return nextMove();
    }
    // Read before the step back, while the trial's result is still on the board.
    move.weight = readStats_(false).weight(baseline_) - (fatalMove ? FATAL_PENALTY : 0);
    mode_ = Mode::TakenBack;
    return {AIAction::STEP_BACK};
}

AIAction AI::nextMove() {
    if (tried_ < moves_.size()) {
        mode_ = Mode::Tried;
        return {AIAction::MAKE_MOVE_FAST, moves_[tried_]};
    }
    mode_ = Mode::Start;
    // Of equal weights the first found wins. The list cannot be empty here, since `startSearch`
    // stops when it finds no swap.
    return {AIAction::MAKE_MOVE, std::ranges::max(moves_, {}, &AIMove::weight)};
}

} // namespace lumora
