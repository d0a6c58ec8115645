/*
 * Carries what the dialogs about one level share. selectLevel() has to run before show() and
 * bestScore(), because the title, the score and the records strip all go by the level it stores.
 */
#include "dialogs/level/level_dialog.hpp"

#include "core/record/account.hpp"
#include "core/record/scores.hpp"
#include "core/social/default_rivals.hpp"
#include "core/social/social_lists.hpp"
#include "dialogs/level/level_texts.hpp"
#include "dialogs/level/records_int.hpp"
#include "levels/levels_manager.hpp"

namespace lumora {
namespace {

/// The dialog makes room for the strip, whose top edge is tucked under the frame.
constexpr double RISE_FOR_STRIP = 260;
constexpr double STRIP_OVERLAP = 50;

std::vector<RecordRow> recordsOf(const RecordsSources& sources, LevelId level) {
    const SocialLists& lists = sources.socialLists;
    // Without a login the base friends are ranked instead. The rivals are passed as a function, so
    // they are fetched only if the ranking asks for them.
    return rankRecords(
        level, lists.friends(lists.loginStatus() ? FriendList::Friends : FriendList::BaseFriends),
        lists.profile(), sources.scores.score(level), [&] { return sources.rivals.getDefaultUsers(level); });
}

} // namespace

const LevelData& LevelDialog::selectLevel(LevelId level) {
    level_ = level;
    levels_.setLevel(level);
    records_.scores.setLevel(level);
    return levels_.levelData(level);
}

int LevelDialog::bestScore() const {
    return records_.scores.score(level_);
}

void LevelDialog::show(double height, Millis stripDelay) {
    Frame frame{levelTitle(kit().local, level_), {DIALOG_WIDTH, height}};
    // Bonus levels, and accounts whose base id is empty, get no strip, and their frame keeps its
    // default drop.
    if (isMainLevel(level_) && !records_.account.baseId().empty()) {
        auto& strip = underlay().add<RecordsInt>(kit(), records_.avatars, recordsOf(records_, level_),
                                                 records_.socialLists.loginStatus(), [this] { hide(); });
        // Measured from the middle of the frame: a height of 1000 puts the strip at 450, which is
        // 50 above the lower edge.
        strip.setY(height / 2 - STRIP_OVERLAP);
        strip.animStart(inSeconds(stripDelay));
        frame.drop = -RISE_FOR_STRIP;
    }
    ModalDialog::show(frame);
}

} // namespace lumora
