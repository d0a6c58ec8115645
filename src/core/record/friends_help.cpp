/*
 * Keeps gifts as one flag per level, in one table for moves and another for boss lives. The
 * setters mark a flag; the getters turn it into the configured value and, with reset, remove it.
 */
#include "core/record/friends_help.hpp"

namespace lumora {

int FriendsHelp::getMovesAdditional(LevelId level, bool reset) {
    return waits(store_->movesAdditionalArray, level, reset) ? config_->helpMovesAdditional : 0;
}

void FriendsHelp::setMovesAdditional(LevelId level) {
    // The level is settled now, so the gift stays with it however far the player gets before using
    // it.
    mark(store_->movesAdditionalArray, level == NEXT_LEVEL ? ports_.levels->nextMovesLevel() : level);
}

double FriendsHelp::getBossliveAdditional(LevelId level, bool reset) {
    return waits(store_->bosslivesAdditionalArray, level, reset) ? config_->helpBosslivesAdditional : 1;
}

void FriendsHelp::setBossliveAdditional(LevelId level) {
    mark(store_->bosslivesAdditionalArray, level == NEXT_LEVEL ? ports_.levels->nextBossLevel() : level);
}

bool FriendsHelp::waits(std::map<LevelId, bool>& gifts, LevelId level, bool reset) {
    const bool waiting = entryOf(gifts, level);
    if (waiting && reset) {
        // Erasing is enough, since entryOf reads a missing level as false.
        gifts.erase(level);
        store_.flush();
    }
    return waiting;
}

void FriendsHelp::mark(std::map<LevelId, bool>& gifts, LevelId level) {
    // A second gift for the same level finds true here and costs no write.
    if (!std::exchange(gifts[level], true)) {
        store_.flush();
    }
}

} // namespace lumora
