/*
 * Draws a row of empty stars with full ones exactly over them, and shows as many full ones as were
 * earned. They can be lit at once or dropped in on a timetable, which entranceTime also gives to
 * callers that must wait for it. One table of slots sets position, tilt and size for both layers.
 */
#include "dialogs/level/star_row.hpp"

#include "platform/scheduler.hpp"
#include "resources/catalogue/sound_names.hpp"
#include "resources/sound/sound_manager.hpp"

namespace lumora {
namespace {

struct Slot {
    Point centre;
    double degrees;
    double scale;
};

// From left to right. The index also picks the star's name and its sound.
constexpr std::array<Slot, StarRow::STARS> SLOTS{
    {{{-250, 20}, -15, 0.94}, {{0, -4}, 0, 1.04}, {{250, 20}, 15, 0.94}}};

constexpr Millis FIRST_STAR_DELAY = 550;
constexpr Millis STAR_ANIM_TIME = 350;
constexpr double ENTRY_GROWTH = 2.5;
constexpr double BOUNCE_SECONDS = 0.6;
constexpr double FADE_SECONDS = 0.2;

Image& addStar(const UiKit& kit, Node& parent, std::string_view texture, const Slot& slot) {
    Image& star = kit.picture(parent, texture, slot.centre, slot.scale);
    star.setRotation(radians(slot.degrees));
    return star;
}

} // namespace

StarRow::StarRow(const UiKit& kit) : kit_(kit) {
    for (const Slot& slot : SLOTS) {
        addStar(kit, *this, assets::DIALOG_STARBACK_ICON, slot);
    }
    for (int index = 0; index < STARS; ++index) {
        stars_[index] = &addStar(kit, *this, assets::DIALOG_STAR_ICON, SLOTS[index]);
        stars_[index]->setName("star" + std::to_string(index));
    }
    light(0);
}

// A count of 2 shows the first two stars; 0 hides them all.
void StarRow::light(int count) {
    for (int index = 0; index < STARS; ++index) {
        stars_[index]->setVisible(index < count);
    }
}

// `count` may be at most STARS. With 0 nothing drops, so neither `entering` nor the jingle comes.
void StarRow::dropIn(int count, std::string_view jingle, const Lifetime& jingleOwner,
                     const std::function<void(Point)>& entering) {
    light(count);
    for (int index = 0; index < count; ++index) {
        Image& star = *stars_[index];
        const double delay = inSeconds(entranceTime(index));
        star.setAlpha(0);
        // An outer star shrinks from 0.94 * 2.5 = 2.35 to 0.94 as it lands.
        star.setScale(SLOTS[index].scale * ENTRY_GROWTH);
        star.tween(FADE_SECONDS).alpha(1).delay(delay);
        // The callback holds its own copy of `entering`, but `jingle` is only a view and
        // `jingleOwner` a reference, so the text and the owner must still exist when they are
        // used.
        star.tween(BOUNCE_SECONDS, ease::outBounce)
            .scale(SLOTS[index].scale)
            .delay(delay)
            .onStart([=, &kit = kit_, &jingleOwner] {
                kit.sounds.soundPlay(std::string(assets::SOUND_DIALOG_STAR_PREFIX) + std::to_string(index));
                if (entering) {
                    entering(SLOTS[index].centre);
                }
                // The last star schedules the jingle one step after its own entrance. Of three
                // stars, the last enters at 1250 and the jingle plays at 1600.
                if (index == count - 1) {
                    kit.scheduler.after(jingleOwner, STAR_ANIM_TIME,
                                        [&kit, jingle] { kit.sounds.soundPlay(jingle); });
                }
            });
    }
}

Point StarRow::centreOf(int star) {
    // Counts from 0; a star outside the row makes `at` throw.
    return SLOTS.at(static_cast<std::size_t>(star)).centre;
}

// Gives 550 for the first star, then 900 and 1250. With the full count it gives the moment one
// step after the last entrance, 1600 for three.
Millis StarRow::entranceTime(int count) {
    return FIRST_STAR_DELAY + STAR_ANIM_TIME * count;
}

} // namespace lumora
