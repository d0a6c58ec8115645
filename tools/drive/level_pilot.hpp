#pragma once

#include "bots/bot.hpp"
#include "finger.hpp"

namespace lumora {
class Level;
} // namespace lumora

namespace lumora::drive {

/// Plays the level on the screen by touch, with the careful bot's choice of moves.
class LevelPilot {
public:
    explicit LevelPilot(VirtualDevice& device) : device_(device), finger_(device) {}

    /// Drags one gem onto another.
    void makeSwap(rules::Swap swap);
    /// Through story, lessons and moves, until a dialog opens or what is named `stopAt` shows.
    /// Asked for stars, it looks ahead for a way to win them, so that a script need not rely on luck.
    void playToResult(int stars = 0, std::string_view stopAt = {});
    /// Does the next thing that the story, the lesson or the board waits for; false if none of them waits.
    bool act();

private:
    [[nodiscard]] Level* level();
    bool continueStory();
    bool followLesson(Level& level);
    /// A booster that a lesson has picked up still needs its target.
    bool aimBooster(Level& level);

    VirtualDevice& device_;
    Finger finger_;
    int starsWanted_ = 0;
    /// Kept from play to play, so that a level with a fixed seed is not lost in the same way for ever.
    bots::Bot bot_{bots::BotKind::Careful, 1};
};

} // namespace lumora::drive
