/*
 * Each call either rewrites a gem in place under its old id, or moves it to the timeline's
 * removals, where it fades while its cell is already empty.
 */
#include "level/rules/effects/gem_changer.hpp"

#include "level/rules/effects/water.hpp"

namespace lumora::rules {

void GemChanger::change(Cell cell, int type, SubType subType, bool water) {
    Gem* gem = board_.gem(cell);
    if (!gem) {
        return;
    }
    // A gem that only now becomes a bomb starts with updateCounter false, so Bombs::adjust()
    // passes over it once before it counts. Other subtypes drop the counter to 0.
    const bool bomb = subType == SubType::Bomb;
    *gem = {.id = gem->id,
            .type = type,
            .subType = subType,
            .updateCounter = !bomb || gem->subType == SubType::Bomb,
            .counter = bomb ? gem->counter : 0};
    events_.add(event::GemChanged{cell, *gem});
    if (water) {
        Water(play_).spread(cell);
    }
}

void GemChanger::changeSubType(Cell cell, SubType subType, bool water) {
    if (const Gem* gem = board_.gem(cell)) {
        change(cell, subType == SubType::Diamond ? DIAMOND_TYPE : gem->type, subType, water);
    }
}

void GemChanger::remove(Cell cell, double delay) {
    if (const Gem* gem = board_.gem(cell)) {
        play_.timeline.removals.push_back({*gem, cell, Span(delay, play_.timings.removal)});
        board_.edit(cell).gem.reset();
    }
}

} // namespace lumora::rules
