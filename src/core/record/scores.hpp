#pragma once

#include "core/record/player_store.hpp"

namespace lumora {

/// The best score of every level. A level counts as won when its score is above 0.
class Scores {
public:
    Scores(PlayerStore& store, const CorePorts& ports) : store_(store), ports_(ports) {}

    [[nodiscard]] int score(LevelId level) const { return entryOf(store_->scores, level); }
    /// Stores it whether or not it is better, and sends that of a main level to the database.
    void setScore(LevelId level, int score);
    /// The end of the unbroken run of won main levels; 0 before the first win.
    [[nodiscard]] LevelId lastLevel() const;

    /// The level that is being played. To look at another, pass its id and leave this alone.
    [[nodiscard]] LevelId level() const { return level_; }
    void setLevel(LevelId level) { level_ = level; }
    [[nodiscard]] int score() const { return score(level_); }

private:
    PlayerStore& store_;
    const CorePorts& ports_;
    LevelId level_ = NO_LEVEL;
};

} // namespace lumora
