#pragma once

#include "core/record/player_store.hpp"

namespace lumora {

/// How often each level was started, won and lost, and its tutorial seen.
class LevelCounters {
public:
    /// What `lossesWithoutWin` reads once the level has been won.
    static constexpr int WON = -1;

    explicit LevelCounters(PlayerStore& store) : store_(store) {}

    /// Each counts one more, and answers the new count.
    int countStart(LevelId level);
    int countWin(LevelId level);
    int countLoss(LevelId level);

    [[nodiscard]] int starts(LevelId level) const { return entryOf(store_->levelStartCount, level); }
    [[nodiscard]] int wins(LevelId level) const { return entryOf(store_->levelWinCount, level); }
    [[nodiscard]] int losses(LevelId level) const { return entryOf(store_->levelLossCount, level); }
    [[nodiscard]] int lossesWithoutWin(LevelId level) const {
        return entryOf(store_->levelLossWithoutWinCount, level);
    }

    /// Stores a 0 for a level that it is asked about for the first time.
    int getTutorialCount(LevelId level);
    void setTutorialCount(LevelId level, int count);

private:
    int increase(std::map<LevelId, int>& counts, LevelId level);

    PlayerStore& store_;
};

} // namespace lumora
