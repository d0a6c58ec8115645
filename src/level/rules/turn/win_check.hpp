#pragma once

#include "level/rules/model/play_state.hpp"

namespace lumora::rules {

/// How the play would end if it ended now.
struct WinCheck {
    bool success = false;
    /// The task that is still open; `Score` when only points are missing, or nothing.
    GameMode taskType = GameMode::Score;
    double taskDelta = 0;
    double progress = 0;
};

/// A win takes the goal and the first star.
[[nodiscard]] inline WinCheck checkWin(const PlayState& play) {
    const Goal& goal = play.goal;
    const bool scoreLevel = goal.mode == GameMode::Score;
    if (!scoreLevel && !goal.met()) {
        return {false, goal.mode, goal.missing(), goal.progress()};
    }
    const double score = std::trunc(play.score);
    const int firstStar = play.params.score[0];
    return {score >= firstStar, GameMode::Score, firstStar - score,
            scoreLevel ? Goal::share(score, firstStar) : goal.progress()};
}

} // namespace lumora::rules
