/*
 * Turns the plan's codes into gems, cell by cell over the window: a colour is found first, then
 * code and colour together give the object, which is placed on the board. Where the code gives no
 * object, nothing is placed.
 */
#include "level/rules/setup/row_builder.hpp"

#include "level/rules/moves/color_source.hpp"

namespace lumora::rules {

using namespace layout_code;

namespace {

/// Nothing for a code that is not a gem with a colour.
std::optional<SubType> coloredSubType(int code) {
    // The offset carries over from code to subtype, here and for cages and chains: CAGE + 2 gives
    // the subtype two after Cage1. Codes and subtypes must therefore keep the same order.
    if (code >= VERTICAL_LINE && code <= DYNAMITE) {
        return SubType::VerticalLine + (code - VERTICAL_LINE);
    }
    if (isOf(code, CAGE)) {
        return SubType::Cage1 + (code - CAGE);
    }
    if (isOf(code, CHAIN)) {
        return SubType::Chain1 + (code - CHAIN);
    }
    switch (code) {
    case GEM: return SubType::Plain;
    case MOVES_GEM: return SubType::MovesBonus;
    case TIME_GEM: return SubType::TimeBonus;
    case REPAINTER: return SubType::Repainter;
    case TAG: return SubType::Tag;
    case BOMB: return SubType::Bomb;
    default: return std::nullopt;
    }
}

SubType obstacleSubType(int code) {
    if (isOf(code, STONE_HORIZONTAL)) {
        return SubType::ArrowsHorizontal + (code - STONE_HORIZONTAL);
    }
    return isOf(code, TOTEM) ? SubType::GuardGlow : SubType::Plain;
}

} // namespace

void RowBuilder::buildFrom(int firstRow) {
    for (const Cell cell : WINDOW_CELLS) {
        if (cell.y < firstRow) {
            continue;
        }
        // Holes draw a colour too, so that a seed gives the same gems wherever a designer cuts the board.
        const int color = colorFor(cell);
        if (const std::optional<Gem> object = objectOf(board_.at(cell).code, color)) {
            board_.place(cell, *object);
        }
    }
}

int RowBuilder::colorFor(Cell cell) {
    // Drawn even when the cell has a slot of its own, so that a slot does not shift the colours
    // drawn for the cells after it.
    const int drawn = ColorSource(play_).bornUnicColor(cell);
    const int slot = board_.plan().at(cell).detail;
    if (slot <= 0) {
        return drawn;
    }
    const double colors = play_.colors.levelColors;
    // Slots count from 1. One above the level's number of colours takes the last colour in use:
    // with 4 colours, slot 6 reads index 3.
    return play_.params.colorsArray[(slot > colors ? nearestInt(colors) : slot) - 1];
}

std::optional<Gem> RowBuilder::objectOf(int code, int color) const {
    // Negative codes are boss cells and 0 is a hole; neither gets an object.
    if (code <= 0 || code == EMPTY) {
        return std::nullopt;
    }
    if (const std::optional<SubType> subType = coloredSubType(code)) {
        return Gem{
            .type = color, .subType = *subType, .counter = code == BOMB ? play_.params.bombsStartTime : 0};
    }
    switch (code) {
    case DIAMOND: return Gem{.type = DIAMOND_TYPE, .subType = SubType::Diamond};
    case BLACK_BOMB: return Gem{.type = BLACK_BOMB_TYPE, .subType = SubType::BlackBomb};
    // Obstacles and the other uncoloured objects keep their layout code as their type, so the
    // drawn colour goes unused.
    default: return Gem{.type = code, .subType = obstacleSubType(code)};
    }
}

} // namespace lumora::rules
