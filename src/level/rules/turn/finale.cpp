/*
 * Spends what is left of the limit on specials and points. start() draws plain gems, one per unit
 * left, and queues them in pending.finale; advance() then converts those that fall due, spending a
 * unit for each, and at the end pays for units that found no gem.
 */
#include "level/rules/turn/finale.hpp"

#include "level/rules/effects/gem_changer.hpp"
#include "level/rules/model/draws.hpp"
#include "level/rules/points.hpp"
#include "level/rules/turn/scorekeeper.hpp"

namespace lumora::rules {

int Finale::start() {
    // A part of a unit still earns a gem: 12 left at 5 per bonus gem makes 2.4 units, and so 3
    // gems.
    const int units = toInt(std::ceil(unitsLeft()));
    play_.pending.finale =
        Conversions{drawSome(play_.random, board_.plainCells(), units), play_.now + play_.timings.finaleStep};
    return units;
}

bool Finale::advance() {
    if (Conversions& finale = *play_.pending.finale; !finale.cells.empty()) {
        if (const std::optional<Cell> cell = finale.takeDue(play_.now, play_.timings.finaleStep)) {
            convert(*cell);
        }
        return false;
    }
    if (!play_.limit.reached()) {
        // With 12 moves but 9 plain gems, three units are still left here and are paid in points
        // alone.
        Scorekeeper(play_).addScore(points::FINALE_UNIT * nearest(unitsLeft()));
        play_.limit.used = play_.limit.allowed;
    }
    play_.pending.finale.reset();
    return true;
}

void Finale::convert(Cell cell) {
    const auto special = static_cast<SubType>(drawBetween(
        play_.random, {static_cast<int>(SubType::VerticalLine), static_cast<int>(SubType::Dynamite)}));
    GemChanger(play_).changeSubType(cell, special);
    Scorekeeper(play_).addScore(points::FINALE_UNIT, cell, board_.gem(cell)->type);
    events_.add(event::SpecialCreated{cell, special});
    play_.limit.spend(1, std::max(1, play_.bonus.timePerBonus));
}

double Finale::unitsLeft() const {
    return static_cast<double>(play_.limit.left()) /
           play_.limit.pick(1, std::max(1, play_.bonus.timePerBonus));
}

} // namespace lumora::rules
