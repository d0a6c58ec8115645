#pragma once

#include "levels/level_data.hpp"

#include <algorithm>

namespace lumora::rules {

/// How far the level's task has come. A level has one task, so things that belong to another mode's are not
/// counted. A score level has none besides the score.
struct Goal {
    GameMode mode = GameMode::Score;
    /// Cells cleared or flooded, things collected, life taken from the boss. Lava that spreads counts back.
    int counter = 0;
    int counterMax = 0;
    /// The layers of ice, cages or guards.
    int counterFull = 0;
    int counterFullMax = 0;
    double bossLifeMax = 0;
    /// The life that friends have taken before the first move.
    double bossHelp = 0;

    /// Counts when the level is of mode `task`.
    void count(GameMode task, int things, int layers = 0) {
        if (task == mode) {
            counter += things;
            counterFull += layers;
        }
    }

    /// Adds to the task when the level is of mode `task`.
    void demand(GameMode task, int things, int layers = 0) {
        if (task == mode) {
            counterMax += things;
            counterFullMax += layers;
        }
    }

    [[nodiscard]] double bossLife() const { return bossLifeMax - bossHelp - counter; }
    [[nodiscard]] double missing() const {
        return mode == GameMode::Boss ? bossLife() : counterMax - counter;
    }
    [[nodiscard]] bool met() const { return mode != GameMode::Score && missing() <= 0; }

    /// From 0 to 1. A task of nothing is done from the start.
    [[nodiscard]] double progress() const {
        if (mode == GameMode::Boss) {
            return 1 - share(bossLife(), bossLifeMax);
        }
        return counterFullMax > 0 ? share(counterFull, counterFullMax) : share(counter, counterMax);
    }

    [[nodiscard]] static double share(double part, double whole) {
        return whole > 0 ? std::clamp(part / whole, 0.0, 1.0) : 1;
    }
};

} // namespace lumora::rules
