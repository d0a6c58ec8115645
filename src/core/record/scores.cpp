/*
 * Stores scores in the record before sending any to the database, and derives the player's
 * progress from them.
 */
#include "core/record/scores.hpp"

namespace lumora {

void Scores::setScore(LevelId level, int score) {
    store_->scores[level] = score;
    store_.flush();
    if (!isBonusLevel(level)) {
        ports_.database->save({},
                              {.scores = {{level, score}}, .bestLevel = ports_.levels->lastCompletedLevel()});
    }
}

LevelId Scores::lastLevel() const {
    LevelId last = NO_LEVEL;
    // With scores for levels 1, 2 and 4 the answer is 2.
    while (last < PlayerRow::LAST_SCORED_LEVEL && score(last + 1) != 0) {
        ++last;
    }
    return last;
}

} // namespace lumora
