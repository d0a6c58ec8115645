/*
 * Turns randomly drawn plain gems into the specials of the boosters chosen before the level, and
 * counts each one placed as used. A booster without a matching special changes no gem and is not
 * counted.
 */
#include "level/rules/turn/start_boosters.hpp"

#include "level/rules/effects/gem_changer.hpp"
#include "level/rules/model/draws.hpp"
#include "level/rules/turn/scorekeeper.hpp"

namespace lumora::rules {

namespace {

std::optional<SubType> subTypeOf(Booster booster) {
    switch (booster) {
    case Booster::StartHorizontalLine: return SubType::HorizontalLine;
    case Booster::StartVerticalLine: return SubType::VerticalLine;
    case Booster::StartDynamite: return SubType::Dynamite;
    case Booster::StartCross: return SubType::Cross;
    case Booster::StartDiamond: return SubType::Diamond;
    case Booster::Repainter: return SubType::Repainter;
    case Booster::StartMoves: return SubType::MovesBonus;
    case Booster::StartTime: return SubType::TimeBonus;
    default: return std::nullopt;
    }
}

} // namespace

void StartBoosters::place() {
    // The list is emptied as it is taken, which lets endTurn() call this after each turn without
    // placing anything twice.
    const std::vector<Booster> boosters = std::exchange(play_.startBoosters, {});
    if (boosters.empty()) {
        return;
    }
    const std::vector<Cell> cells =
        drawSome(play_.random, board_.plainCells(), static_cast<int>(boosters.size()));
    event::StartBoostersPlaced placed;
    // The loop runs over the drawn cells, since there may be fewer plain gems than boosters: with
    // 3 boosters and 2 cells, the third is neither placed nor counted.
    for (std::size_t index = 0; index < cells.size(); ++index) {
        if (const std::optional<SubType> subType = subTypeOf(boosters[index])) {
            GemChanger(play_).changeSubType(cells[index], *subType);
            Scorekeeper(play_).countUse(boosters[index]);
            placed.cells.push_back(cells[index]);
        }
    }
    events_.add(std::move(placed));
}

} // namespace lumora::rules
