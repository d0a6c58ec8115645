/*
 * Shows a cave or an island button on the map and keeps it in step with the cave's record. The
 * record goes from Hidden to Unlocked once OPENCAVE_LEVEL has a score, and to Pressed on a click.
 * The static updateState writes only to the record, so a widget shows the new chest at its next
 * updateState().
 */
#include "ui/map/cave_int.hpp"

#include "core/record/cave.hpp"
#include "core/record/scores.hpp"
#include "levels/levels_manager.hpp"
#include "resources/animation/anim_manager.hpp"
#include "resources/animation/anim_sprite.hpp"
#include "ui/map/map_widget_events.hpp"

namespace lumora {
namespace {

constexpr double ISLAND_DROP = 22;
constexpr double GLIMMER_ALPHA = 0.8;

Handle<AnimSprite> hiddenClip(const UiKit& kit, Node& parent, std::string_view name, double alpha = 1) {
    // A clip that cannot be created becomes an empty handle, which loop skips, so the button works
    // without its animation.
    AnimSprite* clip = kit.anims.createAnimation(parent, name);
    if (clip == nullptr) {
        return {};
    }
    clip->setVisible(false);
    clip->setAlpha(alpha);
    return *clip;
}

void loop(const Handle<AnimSprite>& clip) {
    if (clip) {
        clip->setVisible(true);
        clip->gotoAndPlay(1, PlayMode::Repeat);
    }
}

} // namespace

CaveInt::CaveInt(const UiKit& kit, Cave& cave, const Scores& scores)
    : cave_(cave),
      scores_(scores),
      caveButton_(kit.pictureButton(*this, "cave", assets::CAVE_INT)),
      islandButton_(kit.pictureButton(*this, "island", assets::ISLAND_INT)),
      opening_(hiddenClip(kit, *this, "AnimCave")),
      glimmer_(hiddenClip(kit, *this, "AnimCaveSmall", GLIMMER_ALPHA)),
      badge_(add<RedSignInt>(kit, "!")) {
    islandButton_.setY(ISLAND_DROP);
    for (Button* button : {&caveButton_, &islandButton_}) {
        kit.onClick(*button, [this] { clicked(); });
    }
    setMode(VIEWMODE_CAVE);
    updateState();
}

void CaveInt::updateState() {
    // Happens once, since the state is no longer Hidden afterwards. Setting the chest flag as well
    // makes the badge appear along with the cave.
    if (scores_.score(OPENCAVE_LEVEL) > 0 && cave_.caveState() == CaveState::Hidden) {
        cave_.setCaveState(CaveState::Unlocked);
        cave_.setNewChestVisible(true);
    }
    setVisible(cave_.caveState() != CaveState::Hidden);
    badge_.setVisible(cave_.newChestVisible());
    // The opening clip has precedence until the first click. Later chests get only the glimmer.
    if (cave_.caveState() == CaveState::Unlocked) {
        loop(opening_);
    } else if (cave_.newChestVisible()) {
        loop(glimmer_);
    }
}

void CaveInt::updateState(LevelId level, const LevelsManager& levels, Cave& cave) {
    for (int number = 1; number <= levels.bonusLevelsTotal(); ++number) {
        // Bonus levels have negative ids, so the loop looks at -1, -2 and so on. A match only
        // raises the flag; a level that opens nothing leaves an earlier chest noted.
        if (levels.levelData(LevelId{-number}).levelChestOpen == level) {
            cave.setNewChestVisible(true);
        }
    }
}

void CaveInt::setMode(Mode mode) {
    caveButton_.setVisible(mode == VIEWMODE_CAVE);
    islandButton_.setVisible(mode == VIEWMODE_ISLAND);
    if (mode == VIEWMODE_ISLAND) {
        // The clips are made only in the constructor, so going back to VIEWMODE_CAVE does not
        // restore them.
        opening_.remove();
        glimmer_.remove();
        badge_.setVisible(false);
    }
}

void CaveInt::clicked() {
    cave_.setNewChestVisible(false);
    cave_.setCaveState(CaveState::Pressed);
    // The map is about to be replaced: a second tap would switch it back.
    setTouchable(false);
    dispatch(CaveTreasureShow{});
}

} // namespace lumora
