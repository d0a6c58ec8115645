#pragma once

#include "levels/tester/level_progress.hpp"

#include <functional>
#include <optional>
#include <vector>

namespace lumora {

/// A swap of a cell with its right or lower neighbour, and what its trial has scored.
struct AIMove {
    int startX = 0;
    int startY = 0;
    int endX = 0;
    int endY = 0;
    double weight = 0;
};

/// What the level tester asks the level to do next.
struct AIAction {
    enum Type {
        /// There is nothing to play, so the player takes over.
        ERROR = -1,
        /// The same, at every step after that.
        BREAK = 0,
        /// A trial.
        MAKE_MOVE_FAST = 1,
        MAKE_MOVE = 2,
        /// Takes the trial back.
        STEP_BACK = 3,
    };

    Type type = BREAK;
    std::optional<AIMove> move;
};

/// The level tester's search, for the length of one play. It looks one move ahead on the real board: it has
/// each swap played and taken back, and then asks for the one that left the best board.
class AI {
public:
    using CheckSwap = std::function<bool(const AIMove&)>;
    /// `isStart` is true for the board before the first trial.
    using ReadStats = std::function<LevelProgress(bool isStart)>;

    /// With a size of 0 or a missing callback, every step answers `ERROR`.
    AI(int fieldWidth, int fieldHeight, CheckSwap checkSwap, ReadStats readStats);

    /// One step, each time the board has come to rest. `fatalMove` says that a bomb has gone off.
    AIAction process(bool effectiveMove, bool fatalMove);
    [[nodiscard]] const std::optional<AIAction>& lastAction() const { return lastAction_; }

private:
    enum class Mode { Stopped, Start, Tried, TakenBack };

    [[nodiscard]] AIAction step(bool effectiveMove, bool fatalMove);
    [[nodiscard]] AIAction startSearch();
    [[nodiscard]] AIAction scoreTrial(bool effectiveMove, bool fatalMove);
    [[nodiscard]] AIAction nextMove();

    int fieldWidth_;
    int fieldHeight_;
    CheckSwap checkSwap_;
    ReadStats readStats_;
    Mode mode_ = Mode::Start;
    std::vector<AIMove> moves_;
    std::size_t tried_ = 0;
    LevelProgress baseline_;
    std::optional<AIAction> lastAction_;
};

} // namespace lumora
