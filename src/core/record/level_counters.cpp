/*
 * Keeps tallies per level in the player's record and flushes each change before answering.
 */
#include "core/record/level_counters.hpp"

namespace lumora {

int LevelCounters::countStart(LevelId level) {
    return increase(store_->levelStartCount, level);
}

int LevelCounters::countWin(LevelId level) {
    // Set before increase, whose flush then stores both changes in one write.
    store_->levelLossWithoutWinCount[level] = WON;
    return increase(store_->levelWinCount, level);
}

int LevelCounters::countLoss(LevelId level) {
    // Two losses give 2, a win turns that into -1, and later losses leave it there while
    // levelLossCount goes on rising.
    if (int& losses = store_->levelLossWithoutWinCount[level]; losses != WON) {
        ++losses;
    }
    return increase(store_->levelLossCount, level);
}

int LevelCounters::getTutorialCount(LevelId level) {
    if (!store_->tutorialCount.contains(level)) {
        setTutorialCount(level, 0);
    }
    return entryOf(store_->tutorialCount, level);
}

void LevelCounters::setTutorialCount(LevelId level, int count) {
    store_->tutorialCount[level] = count;
    store_.flush();
}

int LevelCounters::increase(std::map<LevelId, int>& counts, LevelId level) {
    // A level without an entry starts from 0, so its first count is 1.
    const int count = ++counts[level];
    store_.flush();
    return count;
}

} // namespace lumora
